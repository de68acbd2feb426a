// Drives the calculator page as a user does: keys, clicks, the drop-down parts, the boxes. Controls
// are found as a user (or a screen reader) finds them: the group box by its caption, a list or
// field by the caption that names it, the result as the group box's output. It plays the rows of
// the scenario table (ScenarioTable.mjs) too, finding the controls they name through the layout's
// control map (tests/ui/web/ControlMap.cpp).

export const Boards = 'Кубатурник доски обрезной';
export const Beams = 'Кубатурник бруса';
export const Logs = 'Кубатурник круглого леса';
export const Length = 'Длина в метрах:';
export const Width = 'Ширина в миллиметрах:';
export const Thickness = 'Толщина в миллиметрах:';
export const Diameter = 'Диаметр в сантиметрах:';
export const Quantity = 'Количество:';
// The module's window once shown (the page's pre-rendered copy before it is inert), and the copy
// gone (hidden when the window shows, it is taken out once its paint is timed).
export const WindowShown = ':root:not(:has(.kbt-prerendered)) .kbt-form:not([hidden]):not([inert])';

// Runs in the page: finds elements by what they show.
const pageHelpers = () => {
  window.kbtTest = {
    // A window by its caption (the block another window's caption names), else the main window.
    // A caption may carry the window's file and its mark of unsaved changes: «Смета — a.csv*».
    form(caption) {
      const forms = [...document.querySelectorAll('.kbt-form')];
      const bare = (f) => (f.getAttribute('aria-label') || '').replace(/( \u2014 .*)?\*?$/, '');
      return forms.find((f) => caption && bare(f) === caption) ||
             document.querySelector('.kbt-main-window') || forms[0];
    },
    group(caption, within = document) {
      const group = [...within.querySelectorAll('[role="group"]')]
        .find((g) => document.getElementById(g.getAttribute('aria-labelledby')).textContent === caption);
      if (!group)
        throw new Error(`no group box "${caption}"`);
      return group;
    },
    control(caption, name, within = this.group(caption)) {
      const control = [...within.querySelectorAll('input')].find((i) => (i.getAttribute('aria-label') || '') === name);
      if (!control)
        throw new Error(`no control "${name}" in "${caption}"`);
      return control;
    },
    result(caption) {
      return this.group(caption).querySelector('output');
    },
    // What a label draws: a cut one hides its drawn part from screen readers.
    shown(label) {
      return (label.querySelector('[aria-hidden="true"]') || label).textContent;
    },
    listbox(input) {
      return document.getElementById(input.getAttribute('aria-controls'));
    },
    // A control of the control map: { kind, form, group, name }, in its group box or its window.
    find(placement) {
      const form = this.form(placement.form);
      if (placement.kind === 'group')
        return this.group(placement.group, form);
      const within = placement.group ? this.group(placement.group, form) : form;
      const named = (elements, what) => {
        const found = [...elements].find((e) => e.textContent === placement.name ||
                                                e.getAttribute('aria-description') === placement.name);
        if (!found)
          throw new Error(`no ${what} "${placement.name}" in "${placement.group || placement.form}"`);
        return found;
      };
      switch (placement.kind) {
      case 'list': case 'field': return this.control(placement.group, placement.name, within);
      case 'button': return named(within.querySelectorAll('button'), 'button');
      case 'result': return within.querySelector('output');
      case 'grid': return named(within.querySelectorAll('table'), 'grid');
      default: {
        // A caption whose text the window changes is found through the control it names.
        const captioned = placement.captions && this.find(placement.captions);
        const label = captioned && document.querySelector(`label[for="${captioned.id}"]`);
        return label || named(within.querySelectorAll('label'), 'label');
      }
      }
    },
    // A grid's rows as the page shows them: { count, selected (from 1, 0: none), cells(n) }.
    rows(table) {
      return Number(table.getAttribute('aria-rowcount')) - 1;
    },
    row(table, n) {
      return table.querySelector(`tr[data-row="${n - 1}"]`);
    },
    selectedRow(table) {
      const row = table.querySelector('tr[data-row][aria-selected="true"]');
      return row ? Number(row.dataset.row) + 1 : 0;
    },
    // The open popup menu's items, or null when none is open.
    menu() {
      const menu = document.querySelector('[role="menu"]');
      return menu ? [...menu.querySelectorAll('[role="menuitem"]')] : null;
    },
    shownForm(caption) {
      const form = this.form(caption);
      return !form.hidden && form.offsetParent !== null;
    },
    // What a control of the map shows: a field's or list's text, a label's drawn text.
    shownBy(placement) {
      const element = this.find(placement);
      if (placement.kind === 'list' || placement.kind === 'field')
        return element.value;
      if (placement.kind === 'result' || placement.kind === 'label')
        return this.shown(element);
      return element.textContent;
    },
  };
};

// How long a wait for a state may take before the test gives up on it: a safety net against a
// hang, not a measure. A loaded two-core machine starting a second browser can take tens of seconds.
export const StateTimeout = 180000;

export class PageDriver {
  constructor(page) {
    this.page = page;
    page.setDefaultTimeout(StateTimeout);
  }

  static async open(browser, url, { width = 900, height = 400, beforeLoad } = {}) {
    const page = await browser.newPage();
    const driver = new PageDriver(page);
    driver.errors = [];
    page.on('pageerror', (error) => driver.errors.push(error.message));
    await page.setViewport({ width, height });
    await page.evaluateOnNewDocument(pageHelpers);
    if (beforeLoad)
      await beforeLoad(page);
    await page.goto(url);
    await page.waitForSelector(WindowShown);
    return driver;
  }

  handle(script, ...args) {
    return this.page.evaluateHandle(script, ...args);
  }

  control(caption, name) {
    return this.handle((c, n) => kbtTest.control(c, n), caption, name);
  }

  async focus(caption, name) {
    await (await this.control(caption, name)).focus();
  }

  // Clicks into a field (the caret goes where the click is: the end of its short text).
  async clickInto(caption, name) {
    await (await this.control(caption, name)).click();
  }

  async text(caption, name) {
    return this.page.evaluate((c, n) => kbtTest.control(c, n).value, caption, name);
  }

  // The highlighted part of a field's text.
  async highlighted(caption, name) {
    return this.page.evaluate((c, n) => {
      const input = kbtTest.control(c, n);
      return input.value.slice(input.selectionStart, input.selectionEnd);
    }, caption, name);
  }

  // The entry a list has selected (as its drop-down part marks it), or null for none.
  async selectedEntry(caption, name) {
    return this.selectedEntryOf(await this.control(caption, name));
  }

  async selectedEntryOf(input) {
    return this.page.evaluate((i) => {
      const option = kbtTest.listbox(i).querySelector('[aria-selected="true"]');
      return option ? option.textContent : null;
    }, input);
  }

  // Opens the list's drop-down part with its button and clicks the entry.
  async pick(caption, name, entry) {
    await this.pickFrom(await this.control(caption, name), entry);
  }

  async pickFrom(input, entry) {
    const button = await this.handle((i) => i.nextElementSibling, input);
    await button.click();
    const option = await this.handle((i, e) => [...kbtTest.listbox(i).children].find((o) => o.textContent === e), input, entry);
    await option.click();
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async press(key, modifiers = []) {
    for (const modifier of modifiers)
      await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    for (const modifier of [...modifiers].reverse())
      await this.page.keyboard.up(modifier);
  }

  async calculate(caption) {
    const button = await this.handle((c) => kbtTest.group(c).querySelector('button'), caption);
    await button.click();
  }

  // The result as the label draws it.
  async result(caption) {
    return this.page.evaluate((c) => kbtTest.shown(kbtTest.result(c)), caption);
  }

  // The result label as a user and a screen reader meet it: { shown, tooltip (null for none),
  // read (the text the accessibility tree gives it), right (its drawn text's right edge), roomRight
  // (where the group box's frame line begins) }.
  async resultView(caption) {
    const label = await this.handle((c) => kbtTest.result(c), caption);
    const view = await this.page.evaluate((l) => {
      const drawn = l.querySelector('[aria-hidden="true"]') || l;
      const range = document.createRange();
      range.selectNodeContents(drawn);
      return { shown: drawn.textContent, tooltip: l.getAttribute('title'), right: range.getBoundingClientRect().right,
               roomRight: l.closest('[role="group"]').getBoundingClientRect().right - 2 };
    }, label);
    const node = await this.page.accessibility.snapshot({ root: label, interestingOnly: false });
    const texts = [];
    const walk = (n) => {
      if (n.role === 'StaticText' || n.role === 'text')
        texts.push(n.name);
      (n.children || []).forEach(walk);
    };
    walk(node);
    return { ...view, read: texts.join('') };
  }

  // What the focused control is: "<group caption> / <its name>", or the button's description.
  async focused() {
    return this.page.evaluate(() => {
      const element = document.activeElement;
      const group = element.closest('[role="group"]');
      const caption = group ? document.getElementById(group.getAttribute('aria-labelledby')).textContent : '';
      return `${caption} / ${element.getAttribute('aria-label') || element.textContent}`;
    });
  }

  // The topmost open box: { caption, text, kind }, or null when none is open.
  async box() {
    return this.page.evaluate(() => {
      const dialog = [...document.querySelectorAll('dialog[open]')].pop();
      if (!dialog)
        return null;
      const part = (attribute) => document.getElementById(dialog.getAttribute(attribute)).textContent;
      return { caption: part('aria-labelledby'), text: part('aria-describedby'),
               kind: dialog.classList.contains('kbt-error') ? 'error' : 'information' };
    });
  }

  async waitForBox() {
    await this.page.waitForSelector('dialog[open]');
    return this.box();
  }

  // Plays one row of the scenario table: the list of its failed expectations, each naming its line;
  // a step it cannot play throws. `controls`: the control map, { form: { name: placement } }.
  async playScenario(row, controls) {
    return new ScenarioPlay(this, row, controls).run();
  }

  // Closes the open box with its OK button and waits until the page takes input again.
  async closeBox() {
    await this.page.click('dialog[open] .kbt-box-buttons button');
    await this.page.waitForSelector('dialog', { hidden: true });
  }

  // The order window shown with Ctrl+E from the boards' quantity field.
  async openOrderWindow() {
    await this.clickInto(Boards, Quantity);
    await this.press('KeyE', ['Control']);
    await this.page.waitForFunction(orderShown);
  }

  // «Добавить» in the order window for a board of each count.
  async addOrderLines(counts) {
    for (const count of counts) {
      await this.page.evaluate((text) => {
        const order = document.querySelector('.kbt-form[aria-label^="Смета"]');
        const field = order.querySelector('input[aria-label="Количество:"]');
        field.focus();
        field.select();
        document.execCommand('insertText', false, text);
        [...order.querySelectorAll('button')].find((b) => b.textContent === 'Добавить').click();
      }, String(count));
    }
  }
}

// Whether the order window is shown (its caption may name its file: «Смета — f.csv*»); run in the page.
export const orderShown = () => [...document.querySelectorAll('.kbt-form')]
  .some((form) => /^Смета/.test(form.getAttribute('aria-label')) && !form.hidden);

// The application's title, as the page derives it from its program's name.
export const ApplicationTitle = 'kubaturnik';

const KeyNames = {
  Backspace: 'Backspace', Tab: 'Tab', Enter: 'Enter', Escape: 'Escape', Space: 'Space', End: 'End', Home: 'Home',
  Left: 'ArrowLeft', Up: 'ArrowUp', Right: 'ArrowRight', Down: 'ArrowDown', Delete: 'Delete', Insert: 'Insert',
  Menu: 'ContextMenu', F4: 'F4', F10: 'F10',
};
const ModifierNames = { Shift: 'Shift', Ctrl: 'Control', Alt: 'Alt' };

// "Ctrl+Shift+C" as puppeteer's key and modifiers.
function keyStroke(text) {
  const parts = text.split('+');
  const key = parts.pop();
  const modifiers = parts.map((m) => {
    if (!(m in ModifierNames))
      throw new Error(`no modifier ${m}`);
    return ModifierNames[m];
  });
  if (/^[A-Z]$/.test(key))
    return { key: `Key${key}`, modifiers };
  if (!(key in KeyNames))
    throw new Error(`no key ${key}`);
  return { key: KeyNames[key], modifiers };
}

const Ellipsis = '\u2026';

// One row played step by step, as ScenarioPlayer.cpp plays it on the C++ drivers.
class ScenarioPlay {
  constructor(ui, row, controls) {
    Object.assign(this, { ui, row, controls, failures: [], answers: [], boxes: [] });
  }

  async run() {
    for (const step of this.row.steps) {
      this.step = step;
      try {
        await this.do(step);
      } catch (error) {
        const failure = `line ${step.line}: ${step.verb}: ${error.message}`;
        // A row marked to fail here may need what the page lacks yet (a step, another form): it
        // ends as its failure. Anywhere else a step that cannot be played is a fault of the table.
        if (!this.row.failsOn.includes('page'))
          throw new Error(failure);
        this.failures.push(failure);
        return this.failures;
      }
    }
    return this.failures;
  }

  expect(actual, expected, what = '') {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
      this.failures.push(`line ${this.step.line}: ${this.step.verb}${what ? ` (${what})` : ''}: ` +
                         `expected ${JSON.stringify(expected)}, got ${JSON.stringify(actual)}`);
  }

  words(count) {
    if (this.step.words.length !== count)
      throw new Error(`wants ${count} words`);
  }

  word(index) {
    const word = this.step.words[index];
    if (!word || word.quoted)
      throw new Error(`word ${index + 1} is not a name`);
    return word.text;
  }

  text(index) {
    const word = this.step.words[index];
    if (!word || !word.quoted)
      throw new Error(`word ${index + 1} is not a text`);
    return word.text.replaceAll('${title}', ApplicationTitle);
  }

  textOrNone(index) {
    const word = this.step.words[index];
    return word && !word.quoted && word.text === 'none' ? '' : this.text(index);
  }

  number(index) {
    const word = this.word(index);
    if (!/^[0-9]+$/.test(word))
      throw new Error(`${word} is not a number`);
    return Number(word);
  }

  placement(index) {
    const name = this.word(index);
    const [form, control] = name.includes('.') ? name.split('.') : [this.row.form, name];
    const placement = (this.controls[form] || {})[control];
    if (!placement)
      throw new Error(`no control ${name}`);
    const captioned = placement.for && this.controls[form][placement.for];
    return captioned ? { ...placement, captions: captioned } : placement;
  }

  element(index) {
    return this.ui.handle((s) => kbtTest.find(s), this.placement(index));
  }

  // The layout name of the control with the focus ("Form.Control" in another form), or "none".
  focused() {
    const placements = Object.entries(this.controls).flatMap(([form, controls]) =>
      Object.entries(controls).map(([name, placement]) => [form === this.row.form ? name : `${form}.${name}`, placement]));
    return this.ui.page.evaluate((named) => {
      const found = named.find(([, placement]) => {
        try {
          return kbtTest.find(placement) === document.activeElement;
        } catch {
          return false;
        }
      });
      return found ? found[0] : 'none';
    }, placements);
  }

  async press(text) {
    // Alt+F4 is the browser's own: a window of the page is closed with its close button.
    if (text === 'Alt+F4') {
      const close = await this.ui.handle(() => {
        const form = document.activeElement && document.activeElement.closest('.kbt-form');
        return form && form.kbtClose ? form.kbtClose : null;
      });
      if (!(await this.present(close)))
        throw new Error('the focus is in no window with a close button');
      await close.click();
      return;
    }
    const { key, modifiers } = keyStroke(text);
    await this.ui.press(key, modifiers);
  }

  // Whether a handle found an element (a search in the page gives null for none).
  present(handle) {
    return this.ui.page.evaluate((element) => element !== null, handle);
  }

  // The grid's Nth row as it stands on the page (in sight).
  async gridRow(index) {
    const n = this.number(index + 1);
    const row = await this.ui.handle((s, k) => kbtTest.row(kbtTest.find(s), k), this.placement(index), n);
    if (!(await this.present(row)))
      throw new Error(`no row ${n} in sight`);
    return row;
  }

  // A right click on a group box lands on its background: its middle may be a field's.
  async rightClick(index) {
    const placement = this.placement(index);
    const element = await this.element(index);
    if (placement.kind !== 'group')
      return element.click({ button: 'right' });
    const box = await element.boundingBox();
    await this.ui.page.mouse.click(box.x + 4, box.y + box.height - 4, { button: 'right' });
  }

  async do(step) {
    const ui = this.ui;
    switch (step.verb) {
    case 'mark': // the page opened in the language of that mark
      this.words(1);
      return;
    case 'click':
      this.words(1);
      await (await this.element(0)).click();
      break;
    case 'type':
      this.words(1);
      await ui.type(this.text(0));
      break;
    case 'press':
      this.words(1);
      await this.press(this.word(0));
      break;
    case 'tab-to': {
      this.words(1);
      const name = this.word(0);
      for (let i = 0; i < 30 && await this.focused() !== name; ++i)
        await ui.press('Tab');
      if (await this.focused() !== name)
        throw new Error('Tab never reached it');
      return;
    }
    case 'pick': {
      this.words(2);
      await ui.pickFrom(await this.element(0), this.text(1));
      break;
    }
    case 'select-all':
      this.words(1);
      await ui.page.evaluate((s) => { const input = kbtTest.find(s); input.focus(); input.select(); }, this.placement(0));
      return;
    case 'paste':
    case 'cut':
      this.words(0);
      await ui.page.keyboard.press('F13', { commands: [step.verb === 'paste' ? 'Paste' : 'Cut'] });
      break;
    case 'clipboard':
      this.words(1);
      await ui.page.evaluate((t) => navigator.clipboard.writeText(t), this.text(0));
      return;
    case 'answer-box':
      this.answers.push(step.words.map((w, i) => this.word(i)));
      return;
    case 'click-row':
      this.words(2);
      await (await this.gridRow(0)).click();
      break;
    case 'right-click':
      this.words(1);
      await this.rightClick(0);
      break;
    case 'choose': {
      this.words(1);
      const item = await ui.handle((t) => (kbtTest.menu() || []).find((i) => i.textContent === t) || null, this.text(0));
      if (!(await this.present(item)))
        throw new Error('no such item in an open menu');
      await item.click();
      break;
    }
    case 'walk': {
      if (step.words.length < 2)
        throw new Error('wants a key and the controls');
      const walked = [];
      for (let i = 1; i < step.words.length; ++i) {
        this.placement(i);
        await this.press(this.word(0));
        walked.push(await this.focused());
      }
      this.expect(walked, step.words.slice(1).map((w) => w.text));
      return;
    }
    default:
      await this.check(step);
      return;
    }
    await this.answerBoxes();
  }

  // Every box the step opened, answered with its queued keys or closed with its OK button.
  async answerBoxes() {
    const openBoxes = () => this.ui.page.evaluate(() => document.querySelectorAll('dialog[open]').length);
    for (let open = await openBoxes(); open > 0; open = await openBoxes()) {
      const seen = { ...(await this.ui.box()), keysUntilClosed: 0 };
      this.boxes.push(seen);
      const keys = this.answers.shift() || [];
      let pressed = 0;
      while (pressed < keys.length && await openBoxes() === open) {
        await this.press(keys[pressed]);
        pressed += 1;
      }
      if (await openBoxes() === open) {
        pressed = keys.length === 0 ? 0 : -1;
        await this.ui.page.click('dialog[open] .kbt-box-buttons button');
        await this.ui.page.waitForFunction((n) => document.querySelectorAll('dialog[open]').length < n, {}, open);
      }
      seen.keysUntilClosed = pressed;
    }
  }

  async check(step) {
    const ui = this.ui;
    switch (step.verb) {
    case 'expect-text':
      this.words(2);
      this.expect(await ui.page.evaluate((s) => kbtTest.shownBy(s), this.placement(0)), this.text(1));
      return;
    case 'expect-cut': {
      this.words(2);
      const whole = this.text(1);
      const view = await ui.resultView(this.placement(0).group);
      const begun = view.shown.endsWith(Ellipsis) ? view.shown.slice(0, -Ellipsis.length) : null;
      this.expect(begun !== null && begun !== '' && whole.startsWith(begun), true, `"${view.shown}" cuts ${whole}`);
      this.expect(view.tooltip, whole, 'tooltip');
      this.expect(view.read, whole, 'what a screen reader reads');
      this.expect(view.right <= view.roomRight, true, `ends at ${view.right}, the frame line at ${view.roomRight}`);
      return;
    }
    case 'expect-edit': {
      this.words(4);
      const state = await ui.page.evaluate((s) => {
        const input = kbtTest.find(s);
        return [input.value, input.selectionStart, input.selectionEnd - input.selectionStart];
      }, this.placement(0));
      this.expect(state, [this.text(1), this.number(2), this.number(3)]);
      return;
    }
    case 'expect-entry': {
      this.words(2);
      const entry = this.textOrNone(1);
      this.expect(await ui.selectedEntryOf(await this.element(0)), entry === '' ? null : entry);
      return;
    }
    case 'expect-focus':
      this.words(1);
      this.expect(await this.focused(), this.word(0));
      return;
    case 'expect-no-drop-down':
      this.words(0);
      this.expect(await ui.page.$('.kbt-listbox:not([hidden])'), null);
      return;
    case 'expect-tooltip':
      this.words(2);
      this.expect(await ui.page.evaluate((s) => kbtTest.find(s).getAttribute('title') || '', this.placement(0)),
                  this.textOrNone(1));
      return;
    case 'expect-clipboard':
      this.words(1);
      this.expect(await ui.page.evaluate(() => navigator.clipboard.readText()), this.text(0));
      return;
    case 'expect-menu': {
      const none = this.step.words.length === 1 && !this.step.words[0].quoted && this.step.words[0].text === 'none';
      const items = await ui.page.evaluate(() => { const m = kbtTest.menu(); return m && m.map((i) => i.textContent); });
      this.expect(items || [], none ? [] : this.step.words.map((w, i) => this.text(i)));
      return;
    }
    case 'expect-rows':
      this.words(2);
      this.expect(await ui.page.evaluate((s) => kbtTest.rows(kbtTest.find(s)), this.placement(0)), this.number(1));
      return;
    case 'expect-row': {
      if (step.words.length < 3)
        throw new Error('wants the grid, the row and its cells');
      const row = await this.gridRow(0);
      const cells = await ui.page.evaluate((r) => [...r.cells].map((c) => c.textContent), row);
      const expected = step.words.slice(2).map((w, i) => this.text(i + 2));
      this.expect(cells.slice(0, expected.length), expected);
      return;
    }
    case 'expect-selected-row':
      this.words(2);
      this.expect(await ui.page.evaluate((s) => kbtTest.selectedRow(kbtTest.find(s)), this.placement(0)), this.number(1));
      return;
    case 'expect-shown':
    case 'expect-hidden': {
      this.words(1);
      const form = this.word(0);
      const caption = Object.values(this.controls[form] || {}).map((p) => p.form)[0];
      if (caption === undefined)
        throw new Error(`no form ${form}`);
      this.expect(await ui.page.evaluate((c) => kbtTest.shownForm(c), caption), step.verb === 'expect-shown');
      return;
    }
    case 'expect-boxes':
      this.words(1);
      this.expect(this.boxes.length, this.number(0));
      return;
    case 'expect-box': {
      if (step.words.length !== 3 && step.words.length !== 4)
        throw new Error('wants its number, kind, text and maybe its keys');
      const box = this.boxes[this.number(0) - 1];
      if (!box)
        throw new Error('so many boxes never opened');
      const kind = this.word(1);
      if (kind !== 'error' && kind !== 'information')
        throw new Error('a box is of kind error or information');
      this.expect([box.kind, box.text, box.caption], [kind, this.text(2), ApplicationTitle]);
      if (step.words.length === 4)
        this.expect(box.keysUntilClosed, this.number(3), 'keys of its answer pressed until it closed');
      return;
    }
    default:
      throw new Error('no such step');
    }
  }
}
