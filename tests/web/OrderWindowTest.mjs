// The order window on the page, where the page differs from a desktop: the popup menu worked by
// its keys, the window's close button and the focus it gives back, the tabs of a phone, and the
// audit with the window and a menu open. (Its behaviour as on every backend is the scenario
// table's, which PageTest.mjs plays.)
//   node tests/web/OrderWindowTest.mjs build/web-release/web [name filter]
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { Boards, Quantity } from './PageDriver.mjs';
import { runScenarios } from './ScenarioRunner.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const Order = 'Смета';

const orderShown = () => {
  const form = document.querySelector('.kbt-form[aria-label^="Смета"]');
  return form !== null && !form.hidden && form.offsetParent !== null;
};

// What has the focus: a menu item's, a button's or a tab's text, else a field's name.
const focused = (ui) => ui.page.evaluate(() => {
  const element = document.activeElement;
  return element.tagName === 'INPUT' ? element.getAttribute('aria-label') : element.textContent;
});

const menuItems = (ui) => ui.page.evaluate(() => {
  const menu = document.querySelector('[role="menu"]');
  return menu && [...menu.querySelectorAll('[role="menuitem"]')].map((i) => i.textContent);
});

async function rightClickLabel(ui, caption, text) {
  const label = await ui.handle((c, t) => [...kbtTest.group(c).querySelectorAll('label')].find((l) => l.textContent === t),
                                caption, text);
  await label.click({ button: 'right' });
}

async function violations(ui) {
  if (!(await ui.page.evaluate(() => typeof axe !== 'undefined')))
    await ui.page.addScriptTag({ path: axePath });
  return ui.page.evaluate(async () => (await axe.run(document, { resultTypes: ['violations'] })).violations
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
}

const tabs = (ui) => ui.page.evaluate(() => [...document.querySelectorAll('.kbt-tabs:not(.kbt-prerendered) [role="tab"]')]
  .filter((t) => t.offsetParent !== null).map((t) => `${t.textContent}${t.getAttribute('aria-selected') === 'true' ? '*' : ''}`));

await runScenarios([
  {
    name: 'a box menu is worked by its keys: arrows wrap, Escape closes it and gives the focus back, Enter picks',
    language: 'ru-RU',
    async run(ui) {
      await ui.clickInto(Boards, Quantity);
      await rightClickLabel(ui, Boards, Quantity);
      assert.deepEqual(await menuItems(ui), ['Добавить в смету', 'Открыть смету']);
      assert.equal(await focused(ui), 'Добавить в смету', 'the first item has the focus');
      await ui.press('ArrowUp');
      assert.equal(await focused(ui), 'Открыть смету', 'up from the first is the last');
      await ui.press('ArrowDown');
      assert.equal(await focused(ui), 'Добавить в смету');
      await ui.press('Escape');
      assert.equal(await menuItems(ui), null, 'Escape closes it');
      assert.equal(await focused(ui), Quantity, 'the focus is back in the field');
      assert.equal(await ui.page.evaluate(orderShown), false, 'a dismissed menu runs nothing');
      await ui.press('F10', ['Shift']);
      assert.equal(await menuItems(ui), null, 'in a field Shift+F10 is the field\'s');
      await ui.page.evaluate((c) => kbtTest.group(c).querySelector('button').focus(), Boards);
      await ui.press('F10', ['Shift']);
      assert.deepEqual(await menuItems(ui), ['Добавить в смету', 'Открыть смету'], 'Shift+F10 on the box\'s button');
      await ui.press('End');
      await ui.press('Enter');
      await ui.page.waitForFunction(orderShown);
      assert.equal(await menuItems(ui), null);
      assert.equal(await focused(ui), 'Вид:', 'the order window comes with the focus in its first control');
    },
  },
  {
    name: 'a click outside the menu closes it; a right click in a field keeps the browser\'s menu',
    language: 'ru-RU',
    async run(ui) {
      await rightClickLabel(ui, Boards, Quantity);
      await ui.page.mouse.click(5, 300);
      assert.equal(await menuItems(ui), null);
      await (await ui.control(Boards, Quantity)).click({ button: 'right' });
      assert.equal(await menuItems(ui), null);
    },
  },
  {
    name: 'the order window\'s close button hides it and gives the focus back; the link «Смета» opens it again',
    language: 'ru-RU',
    width: 1440,
    height: 900,
    async run(ui) {
      await ui.clickInto(Boards, Quantity);
      await ui.press('KeyE', ['Control']);
      await ui.page.waitForFunction(orderShown);
      assert.equal(await focused(ui), 'Вид:');
      const heading = await ui.page.evaluate(() => document.querySelector('.kbt-window h2').textContent);
      assert.equal(heading, Order);
      await ui.page.click(`.kbt-window-close[aria-label="Закрыть: ${Order}"]`);
      assert.equal(await ui.page.evaluate(orderShown), false);
      assert.equal(await focused(ui), Quantity, 'back where it was before the window opened');
      const link = await ui.handle(() => [...document.querySelectorAll('.kbt-window-commands a')].find((a) => a.textContent === 'Смета'));
      await link.click();
      await ui.page.waitForFunction(orderShown);
      assert.equal(await focused(ui), 'Вид:');
    },
  },
  {
    name: 'a phone shows one window at a time under the tabs «Калькулятор» and «Смета»; targets of 24 px, text of 15 px',
    language: 'ru-RU',
    width: 390,
    height: 844,
    async run(ui) {
      assert.deepEqual(await tabs(ui), ['Калькулятор*', 'Смета']);
      const tab = (text) => ui.handle((t) => [...document.querySelectorAll('.kbt-tabs:not(.kbt-prerendered) [role="tab"]')]
        .find((e) => e.textContent === t), text);
      await (await tab(Order)).click();
      await ui.page.waitForFunction(orderShown);
      assert.deepEqual(await tabs(ui), ['Калькулятор', 'Смета*']);
      assert.equal(await focused(ui), 'Вид:');
      const mainShown = () => ui.page.evaluate(() => document.querySelector('.kbt-main-window').offsetParent !== null);
      assert.equal(await mainShown(), false, 'the calculators are away under their tab');
      const sizes = await ui.page.evaluate(() => {
        const form = document.querySelector('.kbt-form[aria-label^="Смета"]');
        const page = document.documentElement.clientWidth;
        return [...form.querySelectorAll('input, button, .kbt-combo-button, label, output')].filter((e) => e.offsetParent !== null)
          .map((e) => {
            const box = e.getBoundingClientRect();
            return { what: e.textContent || e.getAttribute('aria-label') || e.className, height: box.height, right: box.right,
                     page, text: e.tagName === 'INPUT' || e.textContent ? parseFloat(getComputedStyle(e).fontSize) : 99,
                     target: e.tagName !== 'LABEL' && e.tagName !== 'OUTPUT' };
          });
      });
      for (const size of sizes) {
        assert.ok(size.right <= size.page, `${size.what} stands out of the screen: ${JSON.stringify(size)}`);
        assert.ok(size.text >= 15, `${size.what}: ${size.text} px text`);
        if (size.target)
          assert.ok(size.height >= 24, `${size.what}: ${size.height} px high`);
      }
      const row = await ui.page.evaluate(() => {
        const header = document.querySelector('.kbt-window .kbt-grid-table th').getBoundingClientRect();
        return header.height;
      });
      assert.ok(row >= 24, `the grid's rows: ${row} px`);
      await (await tab('Калькулятор')).click();
      assert.equal(await mainShown(), true);
      assert.equal(await ui.page.evaluate(orderShown), false, 'the order window is away, not closed');
      await ui.press('ArrowRight');
      await ui.page.waitForFunction(orderShown);
      await ui.page.click('.kbt-window-close');
      assert.deepEqual(await tabs(ui), ['Калькулятор*', 'Смета'], 'a closed window gives its tab back');
      assert.equal(await mainShown(), true);
    },
  },
  {
    name: 'axe-core finds nothing with the order window open, with a line, and with a menu open, wide and on a phone',
    language: 'ru-RU',
    beforeLoad: (page) => page.setBypassCSP(true),
    async run(ui) {
      for (const [width, height] of [[1440, 900], [390, 844]]) {
        await ui.page.setViewport({ width, height });
        await rightClickLabel(ui, Boards, Quantity);
        assert.deepEqual(await violations(ui), [], `${width}: with a menu open`);
        await ui.press('Enter');
        await ui.page.waitForFunction(orderShown);
        assert.deepEqual(await violations(ui), [], `${width}: with the order window and a line`);
        const roles = await ui.page.evaluate(() => {
          const table = document.querySelector('.kbt-window table');
          return [table.getAttribute('role'), table.querySelectorAll('[role="columnheader"]').length,
                  table.querySelectorAll('[role="rowheader"]').length];
        });
        assert.equal(roles[0], 'grid');
        assert.equal(roles[1], 8, 'a header for each column');
        assert.ok(roles[2] >= 1, 'a header for each row');
        await ui.page.click('.kbt-window-close');
      }
    },
  },
]);
