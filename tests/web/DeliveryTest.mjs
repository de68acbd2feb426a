// How the built site reaches the browser: releases switched whole by the service worker, also when
// an update breaks off; a page that cannot start and says so; the server's compressed files and
// cache lifetimes; the page's policy without inline scripts at large.
//   node tests/web/DeliveryTest.mjs build/web-release/web [name filter]
import assert from 'node:assert/strict';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser } from './Browser.mjs';
import { Beams, Boards, PageDriver, WindowShown } from './PageDriver.mjs';
import { releaseOf, writeOtherRelease } from './OtherRelease.mjs';
import { reportScenarios, runScenario } from './ScenarioRunner.mjs';
import { serveFolder } from './StaticSite.mjs';

const Window = WindowShown; // the module's own window, not the pre-rendered copy
const Failure = '#kubaturnik-failure:not([hidden])';

// A promise that the server's next refusal of `path` fulfils, with a refuse hook for it.
function refusing(site, path) {
  let refused;
  const done = new Promise((resolve) => { refused = resolve; });
  site.refuse = (asked) => {
    if (asked !== path)
      return false;
    refused();
    return true;
  };
  return done;
}

const cacheNames = (page) => page.evaluate(() => caches.keys());
// The release whose script the page runs.
const runningRelease = (page) => page.evaluate(() => document.querySelector('script[src]').getAttribute('src').split('/')[0]);

// Waits until the service worker has no release being installed or waiting: the one in charge is
// whole and alone.
async function settled(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && registration.active && !registration.installing && !registration.waiting;
  });
}

async function reloadAndCalculate(ui) {
  await ui.page.reload();
  await ui.page.waitForSelector(`${Window}, ${Failure}`);
  assert.equal(await ui.page.$(Failure), null, 'the page started');
  await ui.calculate(Beams);
  assert.equal(await ui.result(Beams), '0,06');
}

const scenarios = [
  {
    name: 'an update broken off midway leaves the release before whole, online and offline; the next one switches whole',
    async run(context, first, work) {
      const second = await writeOtherRelease(first.folder, join(work, 'second'));
      const site = await serveFolder(first.folder);
      try {
        const ui = await PageDriver.open(context, site.url);
        await ui.page.evaluate(() => navigator.serviceWorker.ready);
        await settled(ui.page);
        assert.deepEqual(await cacheNames(ui.page), [first.cache]);

        // The next release is on the server; its module's transfer breaks off.
        site.folder = second.folder;
        const brokenOff = refusing(site, `/${second.release}/kubaturnik.wasm`);
        await reloadAndCalculate(ui);
        await brokenOff;
        await settled(ui.page);
        assert.deepEqual(await cacheNames(ui.page), [first.cache]);
        for (const offline of [false, true]) {
          await ui.page.setOfflineMode(offline);
          await reloadAndCalculate(ui);
          assert.equal(await runningRelease(ui.page), first.release, offline ? 'offline' : 'online');
        }
        await ui.page.setOfflineMode(false);

        // The network is back: the next visit installs the new release whole, the one after runs it.
        site.refuse = () => false;
        await reloadAndCalculate(ui);
        await ui.page.waitForFunction((cache) => caches.keys().then((names) => names.join() === cache), {}, second.cache);
        for (const offline of [false, true]) {
          await ui.page.setOfflineMode(offline);
          await reloadAndCalculate(ui);
          assert.equal(await runningRelease(ui.page), second.release, offline ? 'offline' : 'online');
        }
        await ui.page.setOfflineMode(false);
        assert.deepEqual(ui.errors, []);
      } finally {
        await site.close();
      }
    },
  },
  // A page that cannot start says so in place of the window, and its button loads it again.
  ...[
    ['its script breaks off', (site, first) => {
      site.refuse = (path) => path === `/${first.release}/kubaturnik.js`;
    }],
    ['its module is of another release', async (site, first, work) => {
      const second = await writeOtherRelease(first.folder, join(work, 'second'));
      const mixed = join(work, 'mixed');
      await cp(first.folder, mixed, { recursive: true, filter: (path) => !/\.wasm\.(br|gz)$/.test(path) });
      await writeFile(join(mixed, first.release, 'kubaturnik.wasm'), await readFile(join(second.folder, second.release, 'kubaturnik.wasm')));
      site.folder = mixed;
      return mixed;
    }],
  ].map(([what, breakSite]) => ({
    name: `when ${what} the page says in Russian that it cannot start, and its button reloads it`,
    async run(context, first, work) {
      const site = await serveFolder(first.folder);
      try {
        await breakSite(site, first, work);
        const page = await context.newPage();
        await page.goto(site.url);
        await page.waitForSelector(Failure);
        assert.deepEqual(await page.evaluate(() => {
          const message = document.getElementById('kubaturnik-failure');
          return { alert: message.querySelector('[role="alert"]').innerText.replace(/\s+/g, ' '),
                   window: document.getElementById('kubaturnik').checkVisibility() };
        }), { alert: 'Калькулятор не запустился Страница загрузилась не полностью. Проверьте связь с интернетом и обновите страницу.',
              window: false });

        // Whatever the server gives now, the button asks for it.
        const asked = site.requests.length;
        await Promise.all([page.waitForNavigation(), page.click(`${Failure} button`)]);
        assert.ok(site.requests.slice(asked).includes('/'), 'the page asked for again');
      } finally {
        await site.close();
      }
    },
  })),
  {
    name: 'the server sends each file precompressed as the browser takes it, a release for a year, the rest revalidated',
    async run(context, first) {
      const site = await serveFolder(first.folder);
      try {
        const cases = [
          ['index.html', 'br, gzip', 'br', 'no-cache'],
          [`${first.release}/kubaturnik.js`, 'gzip, deflate, br', 'br', 'public, max-age=31536000, immutable'],
          [`${first.release}/kubaturnik.wasm`, 'gzip', 'gzip', 'public, max-age=31536000, immutable'],
          [`${first.release}/kubaturnik.css`, 'br;q=0, gzip', 'gzip', 'public, max-age=31536000, immutable'],
          ['service-worker.js', '', null, 'no-cache'],
          ['kubaturnik-32.png', 'br, gzip', null, 'no-cache'],
        ];
        for (const [file, accept, encoding, caching] of cases) {
          const response = await fetch(site.url + file, { headers: { 'Accept-Encoding': accept } });
          assert.equal(response.status, 200, file);
          assert.equal(response.headers.get('content-encoding'), encoding, file);
          assert.equal(response.headers.get('cache-control'), caching, file);
          // fetch has undone the encoding.
          const body = Buffer.from(await response.arrayBuffer());
          assert.ok(body.equals(await readFile(join(first.folder, file))), `${file} as sent is the built file`);
          const again = await fetch(site.url + file, {
            headers: { 'Accept-Encoding': accept, 'If-None-Match': response.headers.get('etag') } });
          assert.equal(again.status, 304, `${file} unchanged`);
        }
        // An address that decodes to nothing is refused, and the server goes on.
        assert.equal((await fetch(`${site.url}%E0%A4%A`)).status, 400);
        assert.equal((await fetch(`${site.url}${first.release}`)).status, 404);
        assert.equal((await fetch(site.url)).status, 200);
      } finally {
        await site.close();
      }
    },
  },
  {
    name: "the page's policy allows its inline scripts by hash only, and the page breaks none of it",
    async run(context, first) {
      const html = await readFile(join(first.folder, 'index.html'), 'utf8');
      const scripts = html.match(/script-src [^;]*/)[0];
      assert.doesNotMatch(scripts, /'unsafe-inline'/);
      assert.equal(scripts.match(/'sha256-/g).length, html.match(/<script(?![^>]*\ssrc=)[^>]*>/g).length);
      const site = await serveFolder(first.folder);
      try {
        const ui = await PageDriver.open(context, site.url, {
          beforeLoad: (page) => page.evaluateOnNewDocument(() => {
            window.kbtViolations = [];
            document.addEventListener('securitypolicyviolation', (e) => kbtViolations.push(`${e.violatedDirective} ${e.sourceFile}:${e.lineNumber}`));
          }),
        });
        await ui.page.evaluate(() => navigator.serviceWorker.ready);
        await ui.calculate(Boards);
        assert.equal(await ui.result(Boards), '0,0132');
        assert.deepEqual(await ui.page.evaluate(() => kbtViolations), []);
      } finally {
        await site.close();
      }
    },
  },
];

async function main() {
  const [folder = 'build/web-release/web', filter = ''] = process.argv.slice(2);
  const first = { folder, ...(await releaseOf(folder)) };
  const work = await mkdtemp(join(tmpdir(), 'kubaturnik-delivery-'));
  const { browser, close } = await launchBrowser('ru-RU');
  let failures = 0;
  try {
    for (const scenario of scenarios.filter((s) => s.name.includes(filter))) {
      if (!await runScenario(browser, scenario.name, (context) => scenario.run(context, first, work)))
        failures += 1;
    }
  } finally {
    await close();
    await rm(work, { recursive: true, force: true });
  }
  reportScenarios(failures, 'delivery');
}

await main();
