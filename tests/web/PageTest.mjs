// The calculator page in Debian's Chromium, driven as a user drives it: every row of the windows'
// scenario table (tests/ui/scenarios/Scenarios.txt), then the checks only the page has, each on a
// fresh page of the built site served from the loopback. The table names controls as the layout
// does; the control map the web test build writes from the layout says how the page shows each.
//   node tests/web/PageTest.mjs build/web-release/web [part of a name] [--controls=ControlMap.json]
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { ApplicationTitle, Beams, Boards, Diameter, Length, Logs, Quantity, Thickness, Width, WindowShown } from './PageDriver.mjs';
import { runScenarios } from './ScenarioRunner.mjs';
import { loadScenarioTable } from './ScenarioTable.mjs';

const MissingLogs = 'Брёвна с такими параметрами отсутствуют. Выберите другие параметры.';
const Title = ApplicationTitle;

// The table's rows as page scenarios: a row's decimal mark is its page's language.
function tableScenarios(controls) {
  return loadScenarioTable().map((row) => {
    const mark = row.steps.find((step) => step.verb === 'mark');
    const expectedToFail = row.failsOn.includes('page');
    return {
      name: `${row.form}.${row.name}`,
      language: mark && mark.words[0].text === '.' ? 'en-US' : 'ru-RU',
      async run(ui) {
        const failures = await ui.playScenario(row, controls);
        if (expectedToFail)
          assert.ok(failures.length > 0, 'marked to fail on the page but passes: drop its fails-on line');
        else if (failures.length > 0)
          assert.fail(failures.join('\n'));
        assert.deepEqual(ui.errors, []);
      },
    };
  });
}

async function openTheMissingLogsBox(ui) {
  await ui.pick(Logs, Length, '8');
  await ui.pick(Logs, Diameter, '100');
  await ui.calculate(Logs);
  await ui.waitForBox();
}

// What the page alone has: its script and module, its clipboard and boxes as the browser gives
// them, its accessibility tree, its worker, service worker, requests and narrow screens.
const pageScenarios = [
  {
    name: 'text outside the code page: the quantity field drops it, a list shows it as the code page has it',
    language: 'ru-RU',
    async run(ui) {
      await ui.clickInto(Boards, Quantity);
      await ui.press('End');
      await ui.type('\u{1F600}');
      assert.equal(await ui.text(Boards, Quantity), '1');
      await ui.clickInto(Logs, Diameter);
      await ui.press('End');
      await ui.type('\u{1F600}');
      assert.equal(await ui.text(Logs, Diameter), '10?');
      assert.equal(await ui.selectedEntry(Logs, Diameter), null);
    },
  },
  {
    name: 'pasted quotes, backslashes and tabs reach the program as the text they are; Undo selects again',
    language: 'ru-RU',
    async run(ui) {
      const selectAll = () => ui.page.evaluate(() => kbtTest.control('Кубатурник круглого леса', 'Диаметр в сантиметрах:').select());
      const command = (name) => ui.page.keyboard.press('F13', { commands: [name] });
      await ui.focus(Logs, Diameter);
      await selectAll();
      await ui.page.evaluate(() => navigator.clipboard.writeText('4"\\\t5'));
      await command('Paste');
      await ui.press('Backspace');
      assert.equal(await ui.text(Logs, Diameter), '4"\\\t');
      assert.equal(await ui.selectedEntry(Logs, Diameter), null);
      await selectAll();
      await ui.page.evaluate(() => navigator.clipboard.writeText('45'));
      await command('Paste');
      await selectAll();
      await command('Cut');
      assert.equal(await ui.selectedEntry(Logs, Diameter), null);
      await command('Undo');
      assert.equal(await ui.text(Logs, Diameter), '45');
      assert.equal(await ui.selectedEntry(Logs, Diameter), '45');
      assert.deepEqual(ui.errors, []);
    },
  },
  {
    name: 'the handler waits for its box: the list resets only when it closes, and the focus goes back',
    language: 'ru-RU',
    async run(ui) {
      await openTheMissingLogsBox(ui);
      assert.deepEqual(await ui.box(), { caption: Title, text: MissingLogs, kind: 'information' });
      assert.equal(await ui.text(Logs, Diameter), '100');
      await ui.closeBox();
      assert.equal(await ui.text(Logs, Diameter), '10');
      assert.equal(await ui.focused(), `${Logs} / Вычислить`);
      // The close button of its title bar closes it too.
      await openTheMissingLogsBox(ui);
      await ui.page.click('dialog[open] .kbt-box-close');
      await ui.page.waitForSelector('dialog', { hidden: true });
      assert.equal(await ui.focused(), `${Logs} / Вычислить`);
    },
  },
  {
    name: 'a clipboard that refuses gives the error box over the information box, which stays open',
    language: 'ru-RU',
    async run(ui) {
      await openTheMissingLogsBox(ui);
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
    name: 'Ctrl+E in the main window and the link «Смета» beside it show the order window',
    language: 'ru-RU',
    async run(ui) {
      const orderShown = () => [...document.querySelectorAll('.kbt-form')]
        .some((form) => form.getAttribute('aria-label') === 'Смета' && !form.hidden);
      assert.equal(await ui.page.evaluate(orderShown), false);
      assert.equal(await ui.page.$eval('.kbt-window-commands a', (link) => link.textContent), 'Смета');
      const caption = await ui.page.title();
      await ui.clickInto(Boards, Quantity);
      await ui.press('KeyE', ['Control']);
      await ui.page.waitForFunction(orderShown);
      assert.equal(await ui.text(Boards, Quantity), '1', 'the key typed nothing into the field');
      assert.equal(await ui.page.title(), caption, 'the page keeps the main window\'s caption');
      await ui.page.click('.kbt-window-commands a');
      await ui.page.waitForFunction(orderShown);
      assert.deepEqual(ui.errors, []);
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
      // Still the calculator: 4,5 m and 24 cm, twelve logs.
      await ui.pick(Logs, Length, '4,5');
      await ui.pick(Logs, Diameter, '24');
      await ui.clickInto(Logs, Quantity);
      await ui.type('2');
      await ui.calculate(Logs);
      assert.equal(await ui.result(Logs), '2,88');
    },
  },
];

// The map from the table's control names to what the page shows, from the web test build.
const mapOption = process.argv.slice(2).find((a) => a.startsWith('--controls='));
const controls = JSON.parse(readFileSync(mapOption ? mapOption.slice('--controls='.length)
                                                    : 'build/web-ci/tests/ui/web/ControlMap.json', 'utf8'));
await runScenarios([...tableScenarios(controls), ...pageScenarios]);
