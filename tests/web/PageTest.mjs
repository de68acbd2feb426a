// The calculator page in Debian's Chromium, driven as a user drives it: one table of scenarios,
// each on a fresh page of the built site served from the loopback.
//   node tests/web/PageTest.mjs build/web-release/web [name filter]
import assert from 'node:assert/strict';
import { Beams, Boards, Diameter, Length, Logs, Quantity, Thickness, Width, WindowShown } from './PageDriver.mjs';
import { runScenarios } from './ScenarioRunner.mjs';

const NoInteger = "'' is not a valid integer value.";
const MissingLogs = 'Брёвна с такими параметрами отсутствуют. Выберите другие параметры.';
const Title = 'kubaturnik';
const Divider = '-'.repeat(27);

// Sets the lists and quantity of a group box, then calculates: { Length: '4,5', ... }.
async function calculateWith(ui, caption, choices, quantity) {
  for (const [name, entry] of Object.entries(choices))
    await ui.pick(caption, name, entry);
  if (quantity !== undefined) {
    await ui.focus(caption, Quantity); // Tab-like entry highlights the whole text
    await ui.page.evaluate((c) => kbtTest.control(c, 'Количество:').select(), caption);
    await ui.type(quantity);
  }
  await ui.calculate(caption);
  return ui.result(caption);
}

const scenarios = [
  {
    name: 'defaults give the designed results under a comma mark',
    language: 'ru-RU',
    async run(ui) {
      for (const caption of [Beams, Boards, Logs])
        await ui.calculate(caption);
      assert.equal(await ui.result(Beams), '0,06');
      assert.equal(await ui.result(Boards), '0,0132');
      assert.equal(await ui.result(Logs), '0,026');
      assert.equal(await ui.box(), null);
    },
  },
  {
    name: 'a point mark writes results with a point and still reads the half metres',
    language: 'en-US',
    async run(ui) {
      await ui.calculate(Beams);
      assert.equal(await ui.result(Beams), '0.06');
      assert.equal(await calculateWith(ui, Logs, { [Length]: '4,5' }), '0.044');
    },
  },
  {
    name: 'worked examples of the three calculators',
    language: 'ru-RU',
    async run(ui) {
      const rows = [
        [Logs, { [Length]: '4,5', [Diameter]: '24' }, '12', '2,88'],
        [Logs, { [Length]: '7,5', [Diameter]: '15' }, '1', '0,182'],
        [Logs, { [Length]: '4,5', [Diameter]: '75' }, '1', '2,325'],
        [Boards, { [Width]: '100', [Thickness]: '22' }, '100', '1,32'],
        [Beams, { [Width]: '150', [Thickness]: '150' }, '20', '2,7'],
        [Beams, { [Length]: '7', [Width]: '200', [Thickness]: '200' }, '0', '0'],
      ];
      for (const [caption, choices, quantity, expected] of rows)
        assert.equal(await calculateWith(ui, caption, choices, quantity), expected, `${caption} ${JSON.stringify(choices)} x${quantity}`);
      assert.equal(await ui.box(), null);
    },
  },
  {
    name: 'an emptied quantity field gives the error box and the result keeps its text',
    language: 'ru-RU',
    async run(ui) {
      await ui.calculate(Beams);
      await ui.clickInto(Beams, Quantity);
      await ui.press('Home');
      await ui.press('Delete');
      assert.equal(await ui.text(Beams, Quantity), '');
      await ui.calculate(Beams);
      assert.deepEqual(await ui.waitForBox(), { caption: Title, text: NoInteger, kind: 'error' });
      await ui.closeBox();
      assert.equal(await ui.result(Beams), '0,06');
      // The window goes on taking input, and the focus is back where it was.
      assert.equal(await ui.focused(), `${Beams} / Вычислить`);
      await ui.clickInto(Beams, Quantity);
      await ui.type('2');
      await ui.calculate(Beams);
      assert.equal(await ui.result(Beams), '0,12');
    },
  },
  {
    name: 'the quantity field takes digits only; a paste goes in unfiltered',
    language: 'ru-RU',
    async run(ui) {
      const discarded = [['a'], ['ж'], [' '], ['-'], ['+'], [','], ['.'], ['\u{1F600}'], ['Backspace'], ['Enter'], ['Escape'],
                         ['KeyV', ['Control']], ['KeyH', ['Control']]];
      for (const [key, modifiers] of discarded) {
        await ui.clickInto(Boards, Quantity);
        await ui.press('End');
        if ([...key].length === 1)
          await ui.type(key);
        else
          await ui.press(key, modifiers);
        assert.equal(await ui.text(Boards, Quantity), '1', `after ${key}`);
      }
      await ui.type('2');
      assert.equal(await ui.text(Boards, Quantity), '12');
      // Keys that type nothing keep their editing effect.
      await ui.press('Home');
      await ui.press('Delete');
      await ui.press('ArrowRight');
      await ui.type('0');
      assert.equal(await ui.text(Boards, Quantity), '20');
      // A paste (the editing command, as the field's own menu gives it) is not filtered.
      await ui.page.evaluate(() => navigator.clipboard.writeText('x7'));
      await ui.press('End');
      await ui.page.keyboard.press('F13', { commands: ['Paste'] });
      assert.equal(await ui.text(Boards, Quantity), '20x7');
      await ui.calculate(Boards);
      assert.deepEqual(await ui.waitForBox(), { caption: Title, text: "'20x7' is not a valid integer value.", kind: 'error' });
    },
  },
  {
    name: 'typing in a list completes from its entries and selects them',
    language: 'ru-RU',
    async run(ui) {
      await ui.focus(Logs, Diameter);
      await ui.page.evaluate(() => kbtTest.control('Кубатурник круглого леса', 'Диаметр в сантиметрах:').select());
      await ui.type('1');
      assert.equal(await ui.text(Logs, Diameter), '10');
      assert.equal(await ui.highlighted(Logs, Diameter), '0');
      assert.equal(await ui.selectedEntry(Logs, Diameter), '10');
      await ui.type('5');
      assert.equal(await ui.text(Logs, Diameter), '15');
      assert.equal(await ui.highlighted(Logs, Diameter), '');
      assert.equal(await ui.selectedEntry(Logs, Diameter), '15');
      // Nothing highlighted: the whole text and the character, wherever the caret stands.
      await ui.pick(Logs, Diameter, '10');
      await ui.press('Home');
      await ui.type('0');
      assert.equal(await ui.text(Logs, Diameter), '100');
      assert.equal(await ui.selectedEntry(Logs, Diameter), '100');
      // A character that begins no entry goes in as typed and leaves no entry selected. One that
      // the code page lacks goes in as the code page has it.
      await ui.type('7');
      assert.equal(await ui.selectedEntry(Logs, Diameter), null);
      await ui.press('End');
      await ui.type('\u{1F600}');
      assert.equal(await ui.text(Logs, Diameter), '1007?');
      // Typing never opens the drop-down part; the arrows step through the entries.
      assert.equal(await ui.page.$('.kbt-listbox:not([hidden])'), null);
      await ui.pick(Logs, Diameter, '20');
      await ui.press('ArrowDown');
      assert.equal(await ui.text(Logs, Diameter), '21');
      await ui.press('ArrowUp');
      await ui.press('ArrowUp');
      assert.equal(await ui.selectedEntry(Logs, Diameter), '19');
      await ui.calculate(Logs);
      assert.equal(await ui.result(Logs), '0,097'); // 3 m, 19 cm
    },
  },
  {
    name: 'any other edit of a list selects the entry that its text equals, or none, and a calculation reads that',
    language: 'ru-RU',
    async run(ui) {
      await ui.pick(Logs, Diameter, '30');
      await ui.calculate(Logs);
      const for30 = await ui.result(Logs);
      await ui.focus(Logs, Diameter);
      await ui.press('End');
      await ui.type('7');
      assert.equal(await ui.text(Logs, Diameter), '307');
      assert.equal(await ui.selectedEntry(Logs, Diameter), null);
      await ui.calculate(Logs);
      assert.deepEqual(await ui.waitForBox(), { caption: Title, text: NoInteger, kind: 'error' });
      await ui.closeBox();
      assert.equal(await ui.result(Logs), for30);
      const selectAll = () => ui.page.evaluate(() => kbtTest.control('Кубатурник круглого леса', 'Диаметр в сантиметрах:').select());
      const command = (name) => ui.page.keyboard.press('F13', { commands: [name] });
      // [what the user does, the edit text after it, the entry selected then]
      const edits = [
        [async () => { await ui.focus(Logs, Diameter); await ui.press('End'); await ui.press('ArrowLeft'); await ui.press('Delete'); },
         '30', '30'],
        [async () => { await selectAll(); await ui.page.evaluate(() => navigator.clipboard.writeText('045')); await command('Paste'); }, '045', null],
        [async () => { await selectAll(); await ui.page.evaluate(() => navigator.clipboard.writeText('45')); await command('Paste'); }, '45', '45'],
        [async () => { await selectAll(); await command('Cut'); }, '', null],
        [() => command('Undo'), '45', '45'],
        // Quotes, backslashes and tabs reach the page as the text they are.
        [async () => { await selectAll(); await ui.page.evaluate(() => navigator.clipboard.writeText('4"\\\t5')); await command('Paste'); await ui.press('Backspace'); },
         '4"\\\t', null],
        [async () => { await selectAll(); await ui.page.evaluate(() => navigator.clipboard.writeText('45')); await command('Paste'); }, '45', '45'],
      ];
      for (const [edit, text, entry] of edits) {
        await edit();
        assert.equal(await ui.text(Logs, Diameter), text);
        assert.equal(await ui.selectedEntry(Logs, Diameter), entry, `after "${text}"`);
      }
      await ui.calculate(Logs);
      const for45 = await ui.result(Logs);
      await ui.pick(Logs, Diameter, '45');
      await ui.calculate(Logs);
      assert.equal(await ui.result(Logs), for45);
      assert.notEqual(for45, for30);
      assert.deepEqual(ui.errors, []);
    },
  },
  {
    name: 'a result too wide for its group box is shown cut with "…", its whole text as tooltip and as what is read',
    language: 'ru-RU',
    async run(ui) {
      // 99999 logs of 8 m with 99 cm, and 2147483647 beams of 7 m by 200 by 200 mm.
      const rows = [
        [Logs, { [Length]: '8', [Diameter]: '99' }, '99999', '758492,415'],
        [Beams, { [Length]: '7', [Width]: '200', [Thickness]: '200' }, '2147483647', '601295421,16'],
      ];
      for (const [caption, choices, quantity, whole] of rows) {
        const shown = await calculateWith(ui, caption, choices, quantity);
        assert.ok(shown.endsWith('…') && whole.startsWith(shown.slice(0, -1)), `${caption}: "${shown}" cuts ${whole}`);
        const view = await ui.resultView(caption);
        assert.equal(view.tooltip, whole);
        assert.equal(view.read, whole);
        assert.ok(view.right <= view.roomRight, `${caption}: "${shown}" ends at ${view.right}, clear of the frame line at ${view.roomRight}`);
      }
      // A result that fits is shown whole and offers no tooltip.
      const shown = await calculateWith(ui, Logs, {}, '1');
      const view = await ui.resultView(Logs);
      assert.deepEqual([view.shown, view.tooltip, view.read], [shown, null, shown]);
      assert.ok(!shown.endsWith('…'), shown);
    },
  },
  {
    name: 'Backspace leaves no entry selected until one is picked',
    language: 'ru-RU',
    async run(ui) {
      await ui.calculate(Logs);
      await ui.pick(Logs, Diameter, '100');
      await ui.press('End');
      await ui.press('Backspace');
      assert.equal(await ui.text(Logs, Diameter), '10');
      assert.equal(await ui.selectedEntry(Logs, Diameter), null);
      await ui.calculate(Logs);
      assert.deepEqual(await ui.waitForBox(), { caption: Title, text: NoInteger, kind: 'error' });
      await ui.closeBox();
      assert.equal(await ui.result(Logs), '0,026');
      await ui.pick(Logs, Diameter, '10');
      assert.equal(await calculateWith(ui, Logs, { [Length]: '4' }), '0,037');
      // A whole highlight: Backspace empties the length list, which then reads as empty.
      await ui.focus(Logs, Length);
      await ui.page.evaluate(() => kbtTest.control('Кубатурник круглого леса', 'Длина в метрах:').select());
      await ui.press('Backspace');
      await ui.press('Backspace');
      assert.equal(await ui.text(Logs, Length), '');
      await ui.calculate(Logs);
      assert.equal((await ui.waitForBox()).text, "'' is not a valid floating point value.");
    },
  },
  {
    name: '8 m with 100 cm gives the information box, then "10" and no result',
    language: 'ru-RU',
    async run(ui) {
      await ui.calculate(Logs);
      await ui.pick(Logs, Length, '8');
      await ui.pick(Logs, Diameter, '100');
      await ui.calculate(Logs);
      assert.deepEqual(await ui.waitForBox(), { caption: Title, text: MissingLogs, kind: 'information' });
      // The handler waits for the box: the list is reset only when it closes.
      assert.equal(await ui.text(Logs, Diameter), '100');
      await ui.closeBox();
      assert.equal(await ui.text(Logs, Diameter), '10');
      assert.equal(await ui.selectedEntry(Logs, Diameter), '10');
      assert.equal(await ui.result(Logs), '');
      await ui.calculate(Logs);
      assert.equal(await ui.result(Logs), '0,1');
    },
  },
  {
    name: 'the boxes close on Enter, Space, Esc and their close button, not with Ctrl or Shift',
    language: 'ru-RU',
    async run(ui) {
      const openBox = async () => {
        await ui.pick(Logs, Length, '8');
        await ui.pick(Logs, Diameter, '100');
        await ui.calculate(Logs);
        await ui.waitForBox();
      };
      for (const [key, modifiers] of [['Enter', []], ['Space', []], ['Escape', []]]) {
        await openBox();
        await ui.press('Escape', ['Shift']);
        await ui.press('Enter', ['Control']);
        assert.notEqual(await ui.box(), null, `still open before ${key}`);
        await ui.press(key, modifiers);
        await ui.page.waitForSelector('dialog', { hidden: true });
        assert.equal(await ui.text(Logs, Diameter), '10', `reset after ${key}`);
      }
      await openBox();
      await ui.page.click('dialog[open] .kbt-box-close');
      await ui.page.waitForSelector('dialog', { hidden: true });
      assert.equal(await ui.focused(), `${Logs} / Вычислить`);
    },
  },
  {
    name: 'Ctrl+C in the information box copies its seven lines and keeps it open',
    language: 'ru-RU',
    async run(ui) {
      await ui.page.evaluate(() => navigator.clipboard.writeText('before'));
      await ui.pick(Logs, Length, '8');
      await ui.pick(Logs, Diameter, '100');
      await ui.calculate(Logs);
      await ui.waitForBox();
      await ui.press('KeyC', ['Control', 'Shift']);
      assert.equal(await ui.page.evaluate(() => navigator.clipboard.readText()), 'before');
      await ui.press('KeyC', ['Control']);
      const expected = [Divider, Title, Divider, MissingLogs, Divider, 'OK   ', Divider, ''].join('\r\n');
      assert.equal(await ui.page.evaluate(() => navigator.clipboard.readText()), expected);
      assert.notEqual(await ui.box(), null);
      await ui.closeBox();
      assert.equal(await ui.text(Logs, Diameter), '10');
    },
  },
  {
    name: 'a clipboard that refuses gives the error box over the information box, which stays open',
    language: 'ru-RU',
    async run(ui) {
      await ui.pick(Logs, Length, '8');
      await ui.pick(Logs, Diameter, '100');
      await ui.calculate(Logs);
      await ui.waitForBox();
      await ui.page.evaluate(() => { document.execCommand = () => false; });
      await ui.press('KeyC', ['Control']);
      await ui.page.waitForFunction(() => document.querySelectorAll('dialog[open]').length === 2);
      assert.deepEqual(await ui.box(), { caption: Title, text: 'Cannot open clipboard.', kind: 'error' });
      await ui.press('Enter');
      await ui.page.waitForFunction(() => document.querySelectorAll('dialog[open]').length === 1);
      assert.equal((await ui.box()).kind, 'information');
      assert.equal(await ui.focused(), ' / OK');
      await ui.press('Escape');
      await ui.page.waitForSelector('dialog', { hidden: true });
      assert.equal(await ui.text(Logs, Diameter), '10');
    },
  },
  {
    name: 'Tab walks the sequence round both ways',
    language: 'ru-RU',
    async run(ui) {
      const sequence = [
        [Beams, Thickness], [Beams, Width], [Beams, Length], [Beams, 'Вычислить'], [Beams, Quantity],
        [Logs, Length], [Logs, Diameter], [Logs, 'Вычислить'], [Logs, Quantity],
        [Boards, Thickness], [Boards, Width], [Boards, Length], [Boards, 'Вычислить'], [Boards, Quantity],
      ].map(([caption, name]) => `${caption} / ${name}`);
      assert.equal(await ui.focused(), sequence[0]); // the first focus
      const forward = [];
      for (let i = 0; i < sequence.length; ++i) {
        await ui.press('Tab');
        forward.push(await ui.focused());
      }
      assert.deepEqual(forward, [...sequence.slice(1), sequence[0]]);
      const backward = [];
      for (let i = 0; i < sequence.length; ++i) {
        await ui.press('Tab', ['Shift']);
        backward.unshift(await ui.focused());
      }
      assert.deepEqual(backward, sequence);
      // Entering a field by keyboard highlights its text.
      assert.equal(await ui.highlighted(Beams, Thickness), '100');
    },
  },
  {
    name: 'a screen reader finds groups, named lists and fields, described buttons, live results and alert boxes',
    language: 'ru-RU',
    async run(ui) {
      const tree = await ui.page.accessibility.snapshot({ interestingOnly: false });
      const nodes = [];
      const walk = (node, group) => {
        const inGroup = node.role === 'group' ? node.name : group;
        nodes.push({ ...node, group: inGroup });
        (node.children || []).forEach((child) => walk(child, inGroup));
      };
      walk(tree, '');
      for (const caption of [Beams, Logs, Boards])
        assert.ok(nodes.some((n) => n.role === 'group' && n.name === caption), `group ${caption}`);
      const named = (role, group, name) => nodes.find((n) => n.role === role && n.group === group && n.name === name);
      for (const [group, name] of [[Beams, Thickness], [Beams, Width], [Beams, Length], [Logs, Length],
                                   [Logs, Diameter], [Boards, Thickness], [Boards, Width], [Boards, Length]])
        assert.ok(named('combobox', group, name), `combobox ${group} / ${name}`);
      for (const group of [Beams, Logs, Boards]) {
        assert.ok(named('textbox', group, Quantity), `textbox ${group}`);
        assert.equal(named('button', group, 'Вычислить').description, group);
      }
      // A result is a status (announced politely), named by its caption.
      const result = (await ui.page.accessibility.snapshot({ root: await ui.handle(() => kbtTest.result('Кубатурник бруса')) }));
      assert.deepEqual([result.role, result.name], ['status', 'Объём бруса в кубических метрах:']);
      await ui.pick(Logs, Length, '8');
      await ui.pick(Logs, Diameter, '100');
      await ui.calculate(Logs);
      await ui.waitForBox();
      const box = (await ui.page.accessibility.snapshot()).children.find((n) => n.role === 'alertdialog');
      assert.equal(box.name, Title);
      assert.equal(box.description, MissingLogs);
      assert.equal(await ui.focused(), ' / OK');
    },
  },
  // The page compiles the module and has a worker read the decimal mark while the program's
  // script loads; where either fails the program does it itself.
  ...[
    ['a module that does not compile ahead', () => {
      WebAssembly.compileStreaming = () => Promise.reject(new TypeError('no streaming here'));
    }],
    ['no worker', () => { delete window.Worker; }],
    ['a worker that fails', () => {
      window.Worker = function () {
        const worker = { terminate() {} };
        Promise.resolve().then(() => worker.onerror(new Event('error')));
        return worker;
      };
    }],
  ].map(([what, setUp]) => ({
    name: `with ${what} the page still starts and writes the mark of its language`,
    language: 'ru-RU',
    async beforeLoad(page) {
      await page.evaluateOnNewDocument(setUp);
    },
    async run(ui) {
      await ui.calculate(Beams);
      assert.equal(await ui.result(Beams), '0,06');
    },
  })),
  {
    name: 'the decimal mark follows the browser language when it changes',
    language: 'ru-RU',
    async beforeLoad(page) {
      await page.evaluateOnNewDocument(() => {
        let language = 'ru-RU';
        Object.defineProperty(Navigator.prototype, 'language', { get: () => language });
        window.kbtSetLanguage = (next) => {
          language = next;
          window.dispatchEvent(new Event('languagechange'));
        };
      });
    },
    async run(ui) {
      await ui.calculate(Beams);
      assert.equal(await ui.result(Beams), '0,06');
      await ui.page.evaluate(() => kbtSetLanguage('en-GB'));
      await ui.calculate(Beams);
      assert.equal(await ui.result(Beams), '0.06');
    },
  },
  {
    name: 'the window caption is the document title, the page loads nothing from elsewhere',
    language: 'ru-RU',
    async run(ui, site) {
      assert.equal(await ui.page.title(), 'Производство пиломатериалов\u00a0 +7 (000) 000-00-00');
      const origins = await ui.page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).origin));
      assert.deepEqual([...new Set(origins)], [new URL(site.url).origin]);
      assert.deepEqual(ui.errors, []);
    },
  },
  {
    name: 'after the first visit the page works offline',
    language: 'ru-RU',
    async run(ui, site) {
      await ui.page.evaluate(() => navigator.serviceWorker.ready);
      await ui.page.reload(); // now under the service worker, which has cached the page's files
      await ui.page.waitForSelector(WindowShown);
      await ui.page.setOfflineMode(true);
      await ui.page.reload();
      await ui.page.waitForSelector(WindowShown);
      await ui.calculate(Boards);
      assert.equal(await ui.result(Boards), '0,0132');
      await ui.page.setOfflineMode(false);
    },
  },
  {
    name: 'a narrow screen stands the group boxes one under another, whole, with no sideways scrolling',
    language: 'ru-RU',
    width: 360,
    height: 740,
    async run(ui) {
      const layout = await ui.page.evaluate(() => ({
        scrollWidth: document.scrollingElement.scrollWidth,
        viewport: window.innerWidth,
        groups: [...document.querySelectorAll('[role="group"]')].map((g) => {
          const r = g.getBoundingClientRect();
          return { caption: document.getElementById(g.getAttribute('aria-labelledby')).textContent,
                   left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width };
        }).sort((a, b) => a.top - b.top),
      }));
      assert.ok(layout.scrollWidth <= layout.viewport, `scroll width ${layout.scrollWidth}`);
      assert.deepEqual(layout.groups.map((g) => g.caption), [Boards, Beams, Logs]);
      for (const [i, g] of layout.groups.entries()) {
        assert.ok(g.left >= 0 && g.right <= layout.viewport, `${g.caption} inside the width`);
        if (i > 0)
          assert.ok(g.top >= layout.groups[i - 1].bottom, `${g.caption} below the one before`);
      }
      assert.equal(await calculateWith(ui, Logs, { [Length]: '4,5', [Diameter]: '24' }, '12'), '2,88');
    },
  },
];

await runScenarios(scenarios);
