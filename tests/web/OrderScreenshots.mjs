// Pictures of the order window on the page: wide (1440 × 900), under the main window, and on a
// phone's 390 × 844 under its tab, with two lines added.
//   node tests/web/OrderScreenshots.mjs build/web-release/web docs/order
import { launchBrowser } from './Browser.mjs';
import { serveFolder } from './StaticSite.mjs';
import { PageDriver } from './PageDriver.mjs';

const [folder = 'build/web-release/web', out = 'docs/order'] = process.argv.slice(2);
const site = await serveFolder(folder);
const { browser, close } = await launchBrowser('ru-RU');

// The order window opened with Ctrl+E, and «Добавить» pressed for the board of 10 and of 25.
async function openWithTwoLines(ui) {
  await ui.openOrderWindow();
  await ui.addOrderLines([10, 25]);
  await ui.page.waitForFunction(() => document.querySelectorAll('.kbt-form[aria-label^="Смета"] tr').length >= 3);
}

try {
  const wide = await PageDriver.open(browser, site.url, { width: 1440, height: 900 });
  await openWithTwoLines(wide);
  await wide.page.screenshot({ path: `${out}/page-wide.png`, fullPage: true });
  const phone = await PageDriver.open(browser, site.url, { width: 390, height: 844 });
  await openWithTwoLines(phone);
  await phone.page.screenshot({ path: `${out}/page-phone.png`, fullPage: true });
} finally {
  await close();
  await site.close();
}
