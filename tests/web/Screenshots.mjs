// Pictures of the page for the README: wide, narrow (a phone's 360 pixels), with the information
// box open, with results cut to fit their group boxes, and a page that cannot start.
//   node tests/web/Screenshots.mjs build/web-release/web docs/web
import { launchBrowser } from './Browser.mjs';
import { serveFolder } from './StaticSite.mjs';
import { releaseOf } from './OtherRelease.mjs';
import { Beams, Boards, Diameter, Length, Logs, PageDriver, Quantity, Thickness, Width } from './PageDriver.mjs';

const [folder = 'build/web-release/web', out = 'docs/web'] = process.argv.slice(2);
const site = await serveFolder(folder);
const { browser, close } = await launchBrowser('ru-RU');

// The state of the desktop screenshot: one batch in each group box.
async function fill(ui) {
  const batches = [[Boards, { [Width]: '100', [Thickness]: '22' }, '100'],
                   [Beams, { [Width]: '150', [Thickness]: '150' }, '20'],
                   [Logs, { [Length]: '4,5', [Diameter]: '24' }, '12']];
  for (const [caption, choices, quantity] of batches)
    await calculateOnce(ui, caption, choices, quantity);
}

async function calculateOnce(ui, caption, choices, quantity) {
  for (const [name, entry] of Object.entries(choices))
    await ui.pick(caption, name, entry);
  await ui.focus(caption, Quantity);
  await ui.page.evaluate((c) => kbtTest.control(c, 'Количество:').select(), caption);
  await ui.type(quantity);
  await ui.calculate(caption);
}

try {
  const wide = await PageDriver.open(browser, site.url, { width: 780, height: 214 });
  await fill(wide);
  await wide.page.screenshot({ path: `${out}/page-wide.png` });
  await wide.pick(Logs, Length, '8');
  await wide.pick(Logs, Diameter, '100');
  await wide.calculate(Logs);
  await wide.waitForBox();
  await wide.page.screenshot({ path: `${out}/information-box.png` });

  // Results too wide for their group boxes: 99999 logs of 8 m with 99 cm, 2147483647 beams of 7 m
  // by 200 by 200 mm.
  const cut = await PageDriver.open(browser, site.url, { width: 780, height: 214 });
  for (const [caption, choices, quantity] of [[Logs, { [Length]: '8', [Diameter]: '99' }, '99999'],
                                              [Beams, { [Length]: '7', [Width]: '200', [Thickness]: '200' }, '2147483647']])
    await calculateOnce(cut, caption, choices, quantity);
  await cut.page.screenshot({ path: `${out}/cut-results.png` });

  const narrow = await PageDriver.open(browser, site.url, { width: 360, height: 600 });
  await fill(narrow);
  await narrow.page.screenshot({ path: `${out}/page-narrow.png`, fullPage: true });

  // The program's script breaks off on its way.
  const { release } = await releaseOf(folder);
  site.refuse = (path) => path === `/${release}/kubaturnik.js`;
  const failed = await (await browser.createBrowserContext()).newPage(); // nothing kept from before
  await failed.setViewport({ width: 780, height: 214 });
  await failed.goto(site.url);
  await failed.waitForSelector('#kubaturnik-failure:not([hidden])');
  await failed.screenshot({ path: `${out}/cannot-start.png` });
} finally {
  await close();
  await site.close();
}
