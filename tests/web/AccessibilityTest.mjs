// The page as assistive technology and audits meet it: axe-core in every state a user reaches
// (at start, with either box open, with a list open), the reading order, the results and their
// captions, the heading and landmark, the list's active entry, and high-contrast mode.
//   node tests/web/AccessibilityTest.mjs build/web-release/web [name filter]
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { Beams, Boards, Diameter, Length, Logs, Quantity, Thickness } from './PageDriver.mjs';
import { runScenarios } from './ScenarioRunner.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// The audit's script is put in past the page's Content-Security-Policy, which is not under test.
async function bypassPolicy(page) {
  await page.setBypassCSP(true);
}

async function violations(ui) {
  if (!(await ui.page.evaluate(() => typeof axe !== 'undefined')))
    await ui.page.addScriptTag({ path: axePath });
  return ui.page.evaluate(async () => (await axe.run(document, { resultTypes: ['violations'] })).violations
    .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
}

async function openList(ui, caption, name) {
  const input = await ui.control(caption, name);
  await (await ui.handle((i) => i.nextElementSibling, input)).click();
  await ui.page.waitForFunction((i) => !kbtTest.listbox(i).hidden, {}, input);
}

// Relative luminance contrast of two computed colours "rgb(r, g, b)".
function contrast(a, b) {
  const luminance = (color) => {
    const [r, g, bl] = color.match(/\d+(\.\d+)?/g).slice(0, 3).map((c) => {
      const s = Number(c) / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

await runScenarios([
  {
    name: 'axe-core finds nothing at start, with a list open, with the error box and with the information box',
    language: 'ru-RU',
    beforeLoad: bypassPolicy,
    async run(ui) {
      assert.deepEqual(await violations(ui), [], 'at start');
      await openList(ui, Beams, Thickness);
      assert.deepEqual(await violations(ui), [], 'with a list open');
      await ui.press('Escape');
      await ui.clickInto(Beams, Quantity);
      await ui.page.evaluate((c) => { kbtTest.control(c, 'Количество:').value = ''; }, Beams);
      await ui.calculate(Beams);
      await ui.waitForBox();
      assert.deepEqual(await violations(ui), [], 'with the error box');
      await ui.closeBox();
      await ui.pick(Logs, Length, '8');
      await ui.pick(Logs, Diameter, '100');
      await ui.calculate(Logs);
      await ui.waitForBox();
      assert.deepEqual(await violations(ui), [], 'with the information box');
    },
  },
  {
    name: 'each group box reads in the order of the screen; results are named statuses, captions plain labels',
    language: 'ru-RU',
    async run(ui) {
      const groups = await ui.page.evaluate(() => [...document.querySelectorAll('.kbt-group')].map((g) => ({
        caption: g.querySelector('.kbt-caption').textContent,
        read: [...g.querySelectorAll('label, output, input, button')].map((e) => e.textContent || e.getAttribute('aria-label')),
        // Rows from the top (a caption beside its field is one row), each from the left.
        screen: [...g.querySelectorAll('label, output, input, button')].map((e) => {
          const r = e.getBoundingClientRect();
          return { text: e.textContent || e.getAttribute('aria-label'), middle: Math.round((r.top + r.bottom) / 2 / 8), left: r.left };
        }).sort((a, b) => a.middle - b.middle || a.left - b.left).map((e) => e.text),
        live: [...g.querySelectorAll('[aria-live]')].length,
      })));
      assert.deepEqual(groups.map((g) => g.caption), [Boards, Beams, Logs], 'the group boxes from left to right');
      for (const group of groups) {
        assert.deepEqual(group.read, group.screen, group.caption);
        assert.equal(group.live, 0, `${group.caption}: no caption is a live region`);
      }
      assert.deepEqual(groups[1].read.slice(0, 2), ['Длина в метрах:', 'Длина в метрах:']);
      const tree = await ui.page.accessibility.snapshot();
      const statuses = [];
      const walk = (node) => { if (node.role === 'status') statuses.push(node.name); (node.children || []).forEach(walk); };
      walk(tree);
      assert.deepEqual(statuses, ['Объём досок в кубических метрах:', 'Объём бруса в кубических метрах:',
                                  'Объём брёвен в кубических метрах:']);
    },
  },
  {
    name: 'the page has a heading, and the open list stands in its landmark; a closed list names no active entry',
    language: 'ru-RU',
    async run(ui) {
      assert.equal(await ui.page.evaluate(() => document.querySelector('h1').textContent), await ui.page.title());
      await openList(ui, Beams, Thickness);
      const input = await ui.control(Beams, Thickness);
      assert.equal(await ui.page.evaluate((i) => kbtTest.listbox(i).closest('main') !== null, input), true);
      await ui.press('ArrowDown');
      assert.ok(await ui.page.evaluate((i) => document.getElementById(i.getAttribute('aria-activedescendant')) !== null, input));
      await ui.press('Escape');
      assert.equal(await ui.page.evaluate((i) => i.hasAttribute('aria-activedescendant'), input), false, 'after Esc');
      await openList(ui, Beams, Thickness);
      await ui.page.evaluate((i) => kbtTest.listbox(i).children[3].click(), input);
      assert.equal(await ui.page.evaluate((i) => i.hasAttribute('aria-activedescendant'), input), false, 'after a pick');
    },
  },
  {
    name: 'the highlighted list entry has a contrast of at least 4.5:1',
    language: 'ru-RU',
    async run(ui) {
      await openList(ui, Beams, Thickness);
      const [color, background] = await ui.page.evaluate(() => {
        const style = getComputedStyle(document.querySelector('.kbt-listbox:not([hidden]) [aria-selected="true"]'));
        return [style.color, style.backgroundColor];
      });
      assert.ok(contrast(color, background) >= 4.5, `${color} on ${background}: ${contrast(color, background).toFixed(2)}`);
    },
  },
  {
    name: 'in high-contrast mode the list arrows stay arrows and the error box keeps its stop sign',
    language: 'ru-RU',
    async beforeLoad(page) {
      const session = await page.createCDPSession(); // puppeteer does not name this feature
      await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    },
    async run(ui) {
      // An arrow is a triangle of borders: only its top one coloured.
      const arrow = await ui.page.evaluate(() => {
        const style = getComputedStyle(document.querySelector('.kbt-combo-button'), '::after');
        return { top: style.borderTopColor, left: style.borderLeftColor, right: style.borderRightColor };
      });
      assert.equal(arrow.left, 'rgba(0, 0, 0, 0)', JSON.stringify(arrow));
      assert.equal(arrow.right, 'rgba(0, 0, 0, 0)', JSON.stringify(arrow));
      assert.notEqual(arrow.top, 'rgba(0, 0, 0, 0)', JSON.stringify(arrow));
      await ui.clickInto(Beams, Quantity);
      await ui.page.evaluate((c) => { kbtTest.control(c, 'Количество:').value = ''; }, Beams);
      await ui.calculate(Beams);
      await ui.waitForBox();
      const sign = await ui.page.evaluate(() => {
        const sign = document.querySelector('dialog[open] .kbt-stop-sign');
        const body = getComputedStyle(sign.parentElement).backgroundColor;
        return { sign: getComputedStyle(sign).backgroundColor, cross: getComputedStyle(sign, '::before').backgroundColor, body };
      });
      assert.notEqual(sign.sign, sign.body, JSON.stringify(sign));
      assert.notEqual(sign.cross, sign.sign, JSON.stringify(sign));
    },
  },
]);
