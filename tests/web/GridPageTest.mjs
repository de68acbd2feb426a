// The grid on the page, in Debian's Chromium: the grid's small window (tests/ui/GridShowcase.cpp,
// 300 rows, the third selected) as its own page, driven by keys and clicks; what a screen reader
// gets of it; and that the page holds only the rows in sight.
//   node tests/web/GridPageTest.mjs build/web-ci/tests/ui/web/grid-site [screenshot.png]
import assert from 'node:assert/strict';
import { launchBrowser } from './Browser.mjs';
import { serveFolder } from './StaticSite.mjs';

// The grid as the page holds it now.
const gridState = () => {
  const table = document.querySelector('table[role="grid"]');
  const rows = [...table.querySelectorAll('tbody tr[role="row"]')];
  const selected = rows.filter((r) => r.getAttribute('aria-selected') === 'true');
  const label = [...document.querySelectorAll('label')].pop();
  return {
    rowCount: table.getAttribute('aria-rowcount'),
    headers: [...table.querySelectorAll('th[role="columnheader"]')].map((h) => h.textContent),
    shown: rows.map((r) => Number(r.dataset.row)),
    selected: selected.map((r) => Number(r.dataset.row)),
    selectedIndex: selected.map((r) => r.getAttribute('aria-rowindex')),
    active: table.getAttribute('aria-activedescendant'),
    activeRow: (document.getElementById(table.getAttribute('aria-activedescendant')) || {}).dataset?.row,
    focused: document.activeElement === table,
    event: label ? label.textContent : null,
  };
};

const cellText = (row, column) => {
  const tr = document.querySelector(`table[role="grid"] tr[data-row="${row}"]`);
  return tr ? tr.cells[column].textContent : null;
};

async function state(page) {
  return page.evaluate(gridState);
}

const scenarios = [
  {
    name: 'an ARIA grid with its header, every row counted, only the rows in sight on the page',
    async run(page) {
      const s = await state(page);
      assert.equal(s.rowCount, '301', 'the header row counts');
      assert.deepEqual(s.headers, ['№', 'Пиломатериал', 'Объём, м³']);
      assert.ok(s.shown.length >= 5 && s.shown.length <= 20, `${s.shown.length} rows on the page`);
      assert.deepEqual(s.selected, [2]);
      assert.deepEqual(s.selectedIndex, ['4']);
      assert.equal(s.activeRow, '2');
      assert.equal(await page.evaluate(cellText, 1, 2), '1,125');
      assert.equal(await page.evaluate(() => document.querySelector('tr[data-row="2"]').getAttribute('aria-description')),
                   'Строка 3: 6 м × 150 мм × 50 мм = 0,045 м³');
      const tree = await page.accessibility.snapshot({ root: await page.$('table[role="grid"]'), interestingOnly: false });
      assert.equal(tree.role, 'grid');
      assert.equal(tree.name, 'Строки сметы');
    },
  },
  {
    name: 'a click selects its row; the arrows, Home, End and the pages move the selection',
    async run(page) {
      await page.click('tr[data-row="5"] td');
      let s = await state(page);
      assert.deepEqual(s.selected, [5]);
      assert.ok(s.focused, 'the grid has the focus');
      assert.equal(s.event, 'select 5');
      await page.keyboard.press('ArrowDown');
      assert.deepEqual((await state(page)).selected, [6]);
      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('ArrowUp');
      assert.deepEqual((await state(page)).selected, [4]);
      await page.keyboard.press('End');
      s = await state(page);
      assert.deepEqual(s.selected, [299]);
      assert.deepEqual(s.selectedIndex, ['301']);
      assert.ok(s.shown.length <= 20 && s.shown.includes(299), `rows ${s.shown} on the page`);
      assert.equal(await page.evaluate(cellText, 299, 0), '300');
      await page.keyboard.press('Home');
      assert.deepEqual((await state(page)).selected, [0]);
      await page.keyboard.press('PageDown');
      const page1 = (await state(page)).selected[0];
      assert.ok(page1 >= 3 && page1 <= 12, `a page down went to ${page1}`);
      await page.keyboard.press('PageUp');
      assert.deepEqual((await state(page)).selected, [0]);
    },
  },
  {
    name: 'Insert, Delete, Enter, a double click and the menu keys are the window\'s',
    async run(page) {
      await page.click('tr[data-row="3"] td');
      for (const [key, event] of [['Insert', 'key Insert'], ['Delete', 'key Delete'], ['Enter', 'key Enter']]) {
        await page.keyboard.press(key);
        assert.equal((await state(page)).event, event);
      }
      await page.keyboard.down('Shift');
      await page.keyboard.press('F10');
      await page.keyboard.up('Shift');
      assert.match((await state(page)).event, /^menu \d+,\d+$/);
      await page.click('tr[data-row="4"] td', { count: 2 });
      assert.equal((await state(page)).event, 'key Enter');
      await page.click('tr[data-row="6"] td', { button: 'right' });
      const s = await state(page);
      assert.deepEqual(s.selected, [6], 'a right click selects its row first');
      assert.match(s.event, /^menu \d+,\d+$/);
      assert.deepEqual(s.selected, [6]);
    },
  },
  {
    name: 'scrolling shows the rows there, and the selection stays where it was',
    async run(page) {
      await page.evaluate(() => {
        const box = document.querySelector('.kbt-grid');
        box.scrollTop = 150 * 17;
      });
      await page.waitForFunction(() => document.querySelector('tr[data-row="150"]') !== null);
      const s = await state(page);
      assert.ok(s.shown.length <= 20, `${s.shown.length} rows on the page`);
      assert.equal(await page.evaluate(cellText, 150, 0), '151');
      assert.deepEqual(s.selected, [], 'the selected row is out of sight');
    },
  },
];

async function main() {
  const [folder = 'build/web-ci/tests/ui/web/grid-site', screenshot = ''] = process.argv.slice(2);
  const site = await serveFolder(folder);
  const { browser, close } = await launchBrowser('ru-RU');
  let failures = 0;
  try {
    for (const scenario of scenarios) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      try {
        await page.setViewport({ width: 600, height: 400 });
        await page.goto(site.url);
        await page.waitForSelector('table[role="grid"] tr[data-row="2"]');
        await scenario.run(page);
        assert.deepEqual(errors, []);
        console.log(`ok   ${scenario.name}`);
      } catch (error) {
        failures += 1;
        console.log(`FAIL ${scenario.name}\n     ${String(error.stack || error).split('\n').slice(0, 6).join('\n     ')}`);
      } finally {
        await context.close();
      }
    }
    if (screenshot) {
      const page = await browser.newPage();
      await page.setViewport({ width: 900, height: 340 });
      await page.goto(site.url);
      await page.waitForSelector('table[role="grid"] tr[data-row="2"]');
      await page.focus('table[role="grid"]');
      await page.screenshot({ path: screenshot });
    }
  } finally {
    await close();
    await site.close();
  }
  console.log(failures === 0 ? 'All grid page scenarios passed.' : `${failures} grid page scenario(s) failed.`);
  process.exitCode = failures === 0 ? 0 : 1;
}

await main();
