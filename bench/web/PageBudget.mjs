// The page's budget, measured in headless Chromium on the loopback with the README's server
// (tests/web/StaticSite.mjs: the precompressed files, the cache lifetimes); every figure is printed
// with its ratio to its baseline or limit from the same run:
// - the module and its script as sent (brotli) and compressed with gzip -9, against 120 KiB;
// - a first visit's transfer over the wire, page and service worker until its release is
//   installed, against 120 KiB;
// - Lighthouse, mobile with its default throttling, median of three runs: performance against
//   98, accessibility and best practices against 100, LCP against 1.5 s;
// - from navigation to the first result (the beam button clicked as soon as the window shows),
//   against a bare page that only loads an empty module of the same toolchain (limit 1.5);
// - one click to its result, against 2 ms.
import { readdir, readFile } from 'node:fs/promises';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { launchBrowser } from '../../tests/web/Browser.mjs';
import { serveFolder } from '../../tests/web/StaticSite.mjs';
import { lighthouseMedians } from './LighthouseRuns.mjs';

const [siteFolder = 'build/web-release/web', bareFolder] = process.argv.slice(2);
const runs = Number(process.env.KUBATURNIK_BENCH_RUNS || 15);
const clicks = 200;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ratio = (value, base) => (value / base).toFixed(2);

const KiB = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const budget = 120 * 1024;

// The files' sizes compressed as the site has them beside each file (.br, .gz: gzip -9), or as
// the same compressions give them where it has not.
async function compressedSizes(folder, names) {
  const sizes = { brotli: 0, gzip: 0 };
  const sizeOf = (file, compress) => readFile(file).then((bytes) => bytes.length, () => compress().length);
  for (const name of names) {
    const bytes = await readFile(`${folder}/${name}`);
    sizes.brotli += await sizeOf(`${folder}/${name}.br`,
      () => brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }));
    sizes.gzip += await sizeOf(`${folder}/${name}.gz`, () => gzipSync(bytes, { level: 9 }));
  }
  return sizes;
}

// What a first visit moves over the wire, headers and all: the page, then the service worker's
// copy of the release (from the browser's cache where the page has just had a file).
async function firstVisitTransfer(browser, site) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const before = { bytes: site.bytesSent(), requests: site.requests.length };
  await page.goto(site.url);
  await page.waitForSelector('.kbt-form:not([hidden]):not([inert])');
  await page.evaluate(() => navigator.serviceWorker.ready); // active: its release is whole
  const transfer = { bytes: site.bytesSent() - before.bytes, requests: site.requests.length - before.requests };
  await context.close();
  return transfer;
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

// The page's clock is coarse (0.1 ms in a page that is not cross-origin isolated), finer than one
// click is slow: the clicks are timed in rounds of ten, the median round per click.
async function clickTime(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('.kbt-form:not([hidden]):not([inert])');
  const times = await page.evaluate((count) => {
    const button = document.querySelector('.kbt-button');
    const result = [];
    for (let i = 0; i < count; i += 10) {
      const start = performance.now();
      for (let j = 0; j < 10; ++j)
        button.click();
      result.push((performance.now() - start) / 10);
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
  const release = (await readdir(siteFolder)).find((name) => /^[0-9a-f]{12}$/.test(name));
  const size = await compressedSizes(`${siteFolder}/${release}`, ['kubaturnik.wasm', 'kubaturnik.js']);
  const bareSize = await compressedSizes(bareFolder, ['empty.wasm', 'empty.js']);
  console.log(`module + script as sent (brotli): ${KiB(size.brotli)} = ${ratio(size.brotli, budget)} of the 120 KiB budget;` +
              ` gzip -9: ${KiB(size.gzip)} = ${ratio(size.gzip, budget)} (the empty module: ${KiB(bareSize.brotli)}, ${KiB(bareSize.gzip)})`);

  const transfer = await firstVisitTransfer(browser, site);
  console.log(`first visit over the wire: ${KiB(transfer.bytes)} in ${transfer.requests} requests =` +
              ` ${ratio(transfer.bytes, budget)} of the 120 KiB budget`);

  const audit = await lighthouseMedians(browser, site.url, 3);
  console.log(`Lighthouse mobile (median of 3): performance ${audit.performance} = ${ratio(audit.performance, 98)} of 98;` +
              ` accessibility ${audit.accessibility} = ${ratio(audit.accessibility, 100)} of 100;` +
              ` best practices ${audit.bestPractices} = ${ratio(audit.bestPractices, 100)} of 100;` +
              ` LCP ${(audit.lcp / 1000).toFixed(2)} s = ${ratio(audit.lcp, 1500)} of 1.5 s`);
  console.log(`  runs: ${audit.runs.map((r) => `${r.performance}/${r.accessibility}/${r['best-practices']}/${(r.lcp / 1000).toFixed(2)} s`).join(', ')}` +
              (audit.failed.length ? `; audits short of full marks: ${audit.failed.join(', ')}` : ''));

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
  console.log(`one click to its result: ${click.toFixed(3)} ms = ${ratio(click, 2)} of the 2 ms limit (${clicks} clicks, median of their rounds of ten)`);
} finally {
  await close();
  await site.close();
  await bare.close();
}
