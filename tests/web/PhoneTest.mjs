// The page on a phone: text composed by its keyboard, the group boxes scaled to a narrow screen,
// touch targets, the digit keyboard, and a drop-down part that follows its field.
//   node tests/web/PhoneTest.mjs build/web-release/web [name filter]
import assert from 'node:assert/strict';
import { Beams, Boards, Logs, Quantity, Thickness, Width } from './PageDriver.mjs';
import { runScenarios } from './ScenarioRunner.mjs';

// Composes `text` as an input method does (composition events), then commits it.
async function compose(ui, text) {
  const session = await ui.page.createCDPSession();
  await session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  await session.send('Input.insertText', { text });
  await session.detach();
}

// Every control and text of the window as drawn: its box, the text's drawn size in pixels and
// the font size its text has (what an audit of legible text reads, blind to zoom), if it has text.
function drawnControls() {
  const textNodes = (element) => {
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
    const nodes = [];
    while (walker.nextNode())
      if (walker.currentNode.textContent.trim())
        nodes.push(walker.currentNode);
    return nodes;
  };
  return [...document.querySelectorAll('.kbt-group')].flatMap((group) =>
    [...group.querySelectorAll('.kbt-caption, .kbt-label, output, input, button, .kbt-combo-button')].map((e) => {
      const r = e.getBoundingClientRect();
      return { what: `${e.className || e.tagName} "${e.textContent || e.value || ''}"`, tag: e.tagName,
               arrow: e.classList.contains('kbt-combo-button'), width: r.width, height: r.height,
               fontSize: parseFloat(getComputedStyle(e).fontSize) * e.currentCSSZoom,
               ownFontSizes: textNodes(e).map((t) => parseFloat(getComputedStyle(t.parentElement).fontSize)) };
    }));
}

// The open drop-down part against its field: { list, field } boxes and its rows' drawn sizes.
function openListView(caption, name) {
  const input = kbtTest.control(caption, name);
  const box = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, bottom: r.bottom, width: r.width }; };
  const list = kbtTest.listbox(input);
  return { list: box(list), field: box(input.parentElement), hidden: list.hidden,
           rows: [...list.children].slice(0, 3).map((o) => ({ height: o.getBoundingClientRect().height,
                                                             fontSize: parseFloat(getComputedStyle(o).fontSize) * o.currentCSSZoom })) };
}

async function openList(ui, caption, name) {
  const input = await ui.control(caption, name);
  await (await ui.handle((i) => i.nextElementSibling, input)).click();
  await ui.page.waitForFunction((i) => !kbtTest.listbox(i).hidden, {}, input);
}

function assertUnder(view, what) {
  assert.ok(Math.abs(view.list.left - view.field.left) < 1 && Math.abs(view.list.width - view.field.width) < 1 &&
            Math.abs(view.list.top - view.field.bottom) < 1, `${what}: ${JSON.stringify(view)}`);
}

await runScenarios([
  {
    name: 'text composed by an input method goes through the filter character by character',
    language: 'ru-RU',
    async run(ui) {
      await ui.clickInto(Boards, Quantity);
      await ui.press('End');
      await compose(ui, '1512x');
      assert.equal(await ui.text(Boards, Quantity), '11512');
      await compose(ui, 'ж');
      assert.equal(await ui.text(Boards, Quantity), '11512');
      // In a list the composed characters complete as typed ones do: "1" gives 100, "5" 150.
      await ui.focus(Beams, Width);
      await ui.page.evaluate((c, n) => kbtTest.control(c, n).select(), Beams, Width);
      await compose(ui, '15');
      assert.equal(await ui.text(Beams, Width), '150');
      assert.equal(await ui.selectedEntry(Beams, Width), '150');
    },
  },
  {
    name: 'a narrow screen scales each group box to its width: text of 15 px, in font size too, targets of 24 px, rows to match',
    language: 'ru-RU',
    width: 360,
    height: 740,
    async run(ui) {
      const groups = await ui.page.evaluate(() => [...document.querySelectorAll('.kbt-group')].map((g) => g.getBoundingClientRect().width));
      for (const width of groups)
        assert.ok(width >= 340 && width <= 360, `group box ${width} px wide`);
      for (const control of await ui.page.evaluate(drawnControls)) {
        assert.ok(control.fontSize >= 15, `${control.what}: ${control.fontSize} px text`);
        for (const size of control.ownFontSizes)
          assert.ok(size >= 15, `${control.what}: a font size of ${size} px under the zoom`);
        if (control.tag !== 'LABEL' && control.tag !== 'OUTPUT' && control.tag !== 'SPAN' || control.arrow)
          assert.ok(control.width >= 24 && control.height >= 24, `${control.what}: ${control.width} x ${control.height}`);
      }
      await openList(ui, Beams, Thickness);
      const view = await ui.page.evaluate(openListView, Beams, Thickness);
      assertUnder(view, 'the open list');
      for (const row of view.rows)
        assert.ok(row.height >= 24 && row.fontSize >= 15, `a row: ${JSON.stringify(row)}`);
      assert.deepEqual(await ui.page.evaluate((q) => [...document.querySelectorAll('.kbt-edit')]
        .map((e) => [e.getAttribute('aria-label'), e.getAttribute('inputmode')]), Quantity),
                       [[Quantity, 'numeric'], [Quantity, 'numeric'], [Quantity, 'numeric']]);
    },
  },
  {
    name: 'a wide screen keeps the designed look: 11 px text, unscaled boxes and rows',
    language: 'ru-RU',
    width: 1280,
    height: 400,
    async run(ui) {
      for (const control of await ui.page.evaluate(drawnControls)) {
        assert.equal(control.fontSize, 11, control.what);
        assert.ok(control.ownFontSizes.every((size) => size === 11), `${control.what}: ${control.ownFontSizes}`);
      }
      await openList(ui, Logs, 'Диаметр в сантиметрах:');
      const view = await ui.page.evaluate(openListView, Logs, 'Диаметр в сантиметрах:');
      assertUnder(view, 'the open list');
      assert.deepEqual(view.rows.map((r) => r.height), [15, 15, 15]);
    },
  },
  {
    name: 'an open drop-down part follows its field when the window is resized',
    language: 'ru-RU',
    width: 1280,
    height: 400,
    async run(ui) {
      await openList(ui, Beams, Width);
      for (const [width, height] of [[900, 400], [360, 740], [1280, 400]]) {
        await ui.page.setViewport({ width, height });
        // The page moves it on the resize event: waited for, then looked at.
        await ui.page.waitForFunction((w, c, n) => {
          const input = kbtTest.control(c, n);
          const list = kbtTest.listbox(input).getBoundingClientRect();
          const field = input.parentElement.getBoundingClientRect();
          return window.innerWidth === w && Math.abs(list.left - field.left) < 1 && Math.abs(list.top - field.bottom) < 1;
        }, { timeout: 2000 }, width, Beams, Width).catch(() => {});
        const view = await ui.page.evaluate(openListView, Beams, Width);
        assert.equal(view.hidden, false);
        assertUnder(view, `at ${width} px`);
      }
    },
  },
]);
