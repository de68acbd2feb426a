// The page's start: it paints the window from its own HTML before the module runs (pre-rendered
// at build time from the window's layout), inert until the module's window takes its place, which
// stands where the copy stood.
//   node tests/web/StartTest.mjs build/web-release/web [name filter]
import assert from 'node:assert/strict';
import { Boards, PageDriver, Quantity, WindowShown } from './PageDriver.mjs';
import { runScenarios } from './ScenarioRunner.mjs';

// The page with its program's script held back (never answered, so the page neither starts nor
// learns that its script failed): what it shows before the module runs.
async function openWithoutModule(context, url, width, height) {
  const page = await context.newPage();
  await page.setViewport({ width, height });
  await page.setBypassServiceWorker(true); // a worker of an earlier visit would serve the script
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (!new URL(request.url()).pathname.endsWith('.js'))
      request.continue();
  });
  page.goto(url).catch(() => {}); // ends only with the context, the script still held
  await page.waitForSelector('.kbt-form.kbt-prerendered');
  return new PageDriver(page);
}

// Every group box and control of the shown window, in reading order: what it shows and where.
function windowPlaces() {
  const form = [...document.querySelectorAll('.kbt-form')].find((f) => !f.hidden);
  return [...form.querySelectorAll('.kbt-group, .kbt-caption, label, output, input, button')].map((e) => {
    const r = e.getBoundingClientRect();
    return { what: `${e.tagName} ${e.matches('input') ? e.value : e.matches('.kbt-group') ? '' : e.textContent}`,
             left: Math.round(r.left), top: Math.round(r.top), width: Math.round(r.width), height: Math.round(r.height) };
  });
}

function assertSamePlaces(copy, module, what) {
  assert.deepEqual(copy.map((p) => p.what), module.map((p) => p.what), `${what}: the same controls in the same order`);
  for (const [i, place] of copy.entries()) {
    const other = module[i];
    for (const side of ['left', 'top', 'width', 'height'])
      assert.ok(Math.abs(place[side] - other[side]) <= 1, `${what}: ${place.what} ${side} ${place[side]}, the module's ${other[side]}`);
  }
}

// The page, noting every largest-paint candidate the browser reports and its first paint.
async function openWatchingPaints(context, url) {
  const page = await context.newPage();
  await page.setViewport({ width: 360, height: 740 });
  await page.evaluateOnNewDocument(() => {
    window.kbtPaints = { first: null, largest: [] };
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries())
        window.kbtPaints.largest.push({ time: entry.startTime, copy: Boolean(entry.element && entry.element.closest('.kbt-prerendered')) });
    }).observe({ type: 'largest-contentful-paint', buffered: true });
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries())
        if (entry.name === 'first-contentful-paint')
          window.kbtPaints.first = entry.startTime;
    }).observe({ type: 'paint', buffered: true });
  });
  await page.goto(url);
  await page.waitForSelector(WindowShown);
  return new PageDriver(page);
}

const sizes = [[1280, 400], [360, 740]];

await runScenarios([
  {
    name: 'before the module runs the page shows the window, inert: nothing typed goes in',
    language: 'ru-RU',
    open: (context, url) => openWithoutModule(context, url, 1280, 400),
    async run(ui) {
      const shown = await ui.page.evaluate(() => {
        const copy = document.querySelector('.kbt-form.kbt-prerendered');
        return { inert: copy.inert, visible: copy.getBoundingClientRect().height > 100,
                 captions: [...copy.querySelectorAll('.kbt-caption')].map((c) => c.textContent),
                 heading: document.querySelector('h1').textContent };
      });
      assert.deepEqual(shown.captions, [Boards, 'Кубатурник бруса', 'Кубатурник круглого леса']);
      assert.equal(shown.inert, true);
      assert.equal(shown.visible, true);
      assert.equal(shown.heading, 'Производство пиломатериалов\u00a0 +7 (000) 000-00-00');
      const field = await ui.page.$('.kbt-prerendered .kbt-edit');
      await field.click();
      await ui.type('5');
      assert.deepEqual(await ui.page.evaluate((f) => [f.value, document.activeElement === f], field), ['1', false]);
    },
  },
  {
    name: "the page's largest paint is its first, the pre-rendered window's, which the module's does not outdo",
    language: 'ru-RU',
    open: openWatchingPaints,
    async run(ui) {
      // Two frames after the module's window, whose paint the browser would report by then.
      await ui.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      await ui.page.waitForFunction(() => kbtPaints.first !== null && kbtPaints.largest.length > 0);
      const paints = await ui.page.evaluate(() => kbtPaints);
      assert.deepEqual(paints.largest, [{ time: paints.first, copy: true }]);
    },
  },
  ...sizes.map(([width, height]) => ({
    name: `at ${width} pixels the module's window stands where the pre-rendered one stood, which then is gone`,
    language: 'ru-RU',
    width,
    height,
    async run(ui) {
      const module = await ui.page.evaluate(windowPlaces);
      // Hidden at once, the copy is taken out once the browser has timed its paint.
      assert.equal(await ui.page.evaluate(() => [...document.querySelectorAll('.kbt-prerendered')]
        .every((copy) => getComputedStyle(copy).visibility === 'hidden')), true);
      await ui.page.waitForFunction(() => document.querySelectorAll('.kbt-prerendered').length === 0);
      const early = await openWithoutModule(ui.page.browserContext(), ui.page.url(), width, height);
      assertSamePlaces(await early.page.evaluate(windowPlaces), module, `${width} px`);
      assert.equal(await ui.page.$(WindowShown) !== null, true);
      assert.equal(await ui.text(Boards, Quantity), '1');
    },
  })),
]);
