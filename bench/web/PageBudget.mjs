// The page's budget, measured in headless Chromium on the loopback; every figure is printed with
// its ratio to its baseline or limit from the same run:
// - the module and its script, compressed with gzip -9, against 120 KiB;
// - from navigation to the first result (the beam button clicked as soon as the window shows),
//   against a bare page that only loads an empty module of the same toolchain (limit 1.5);
// - one click to its result, against 2 ms.
//   node bench/web/PageBudget.mjs <site folder> <folder with empty.html, empty.js, empty.wasm>
import { readFile } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import { launchBrowser } from '../../tests/web/Browser.mjs';
import { serveFolder } from '../../tests/web/StaticSite.mjs';

const [siteFolder = 'build/web-release/web', bareFolder] = process.argv.slice(2);
const runs = Number(process.env.KUBATURNIK_BENCH_RUNS || 15);
const clicks = 200;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ratio = (value, base) => (value / base).toFixed(2);

async function compressedSize(folder, names) {
  let total = 0;
  for (const name of names)
    total += gzipSync(await readFile(`${folder}/${name}`), { level: 9 }).length;
  return total;
}

// Clicks the beams' Calculate button the moment the window is shown and notes the time since
// navigation when its result is there.
function clickOnShow() {
  new MutationObserver((changes, observer) => {
    const form = document.querySelector('.kbt-form:not([hidden]):not([inert])');
    if (!form)
      return;
    observer.disconnect();
    const beams = [...form.querySelectorAll('.kbt-group')].find((g) => g.querySelector('.kbt-caption').textContent === 'Кубатурник бруса');
    beams.querySelector('.kbt-button').click();
    if (['0,06', '0.06'].includes(beams.querySelector('output').textContent))
      window.kbtFirstResult = performance.now();
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
}

async function firstResult(browser, url, prepare) {
  const context = await browser.createBrowserContext(); // no cache, no service worker from before
  const page = await context.newPage();
  if (prepare)
    await page.evaluateOnNewDocument(prepare);
  await page.goto(url);
  await page.waitForFunction(() => window.kbtFirstResult !== undefined, { timeout: 10000 });
  const time = await page.evaluate(() => window.kbtFirstResult);
  await context.close();
  return time;
}

async function clickTime(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('.kbt-form:not([hidden]):not([inert])');
  const times = await page.evaluate((count) => {
    const button = document.querySelector('.kbt-button');
    const result = [];
    for (let i = 0; i < count; ++i) {
      const start = performance.now();
      button.click();
      result.push(performance.now() - start);
    }
    return result;
  }, clicks);
  await page.close();
  return median(times);
}

const site = await serveFolder(siteFolder);
const bare = await serveFolder(bareFolder);
const { browser, close } = await launchBrowser('ru-RU');
try {
  const size = await compressedSize(siteFolder, ['kubaturnik.wasm', 'kubaturnik.js']);
  const bareSize = await compressedSize(bareFolder, ['empty.wasm', 'empty.js']);
  console.log(`module + script, gzip -9: ${(size / 1024).toFixed(1)} KiB = ${ratio(size, 120 * 1024)} of the 120 KiB budget` +
              ` (the empty module: ${(bareSize / 1024).toFixed(1)} KiB)`);

  const ours = [];
  const theirs = [];
  await firstResult(browser, site.url, clickOnShow); // the first start warms the browser
  for (let i = 0; i < runs; ++i) {
    theirs.push(await firstResult(browser, `${bare.url}empty.html`));
    ours.push(await firstResult(browser, site.url, clickOnShow));
  }
  const oursMedian = median(ours);
  const theirsMedian = median(theirs);
  console.log(`navigation to first result: ${oursMedian.toFixed(1)} ms; bare empty module: ${theirsMedian.toFixed(1)} ms;` +
              ` ratio ${ratio(oursMedian, theirsMedian)} (limit 1.5; median of ${runs})`);

  const click = await clickTime(browser, site.url);
  console.log(`one click to its result: ${click.toFixed(3)} ms = ${ratio(click, 2)} of the 2 ms limit (median of ${clicks})`);
} finally {
  await close();
  await site.close();
  await bare.close();
}
