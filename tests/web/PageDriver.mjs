// Drives the calculator page as a user does: keys, clicks, the drop-down parts, the boxes. Controls
// are found as a user (or a screen reader) finds them: the group box by its caption, a list or
// field by the caption that names it, the result as the group box's output.

export const Boards = 'Кубатурник доски обрезной';
export const Beams = 'Кубатурник бруса';
export const Logs = 'Кубатурник круглого леса';
export const Length = 'Длина в метрах:';
export const Width = 'Ширина в миллиметрах:';
export const Thickness = 'Толщина в миллиметрах:';
export const Diameter = 'Диаметр в сантиметрах:';
export const Quantity = 'Количество:';
// The module's window once shown (the page's pre-rendered copy before it is inert).
export const WindowShown = '.kbt-form:not([hidden]):not([inert])';

// Runs in the page: finds elements by what they show.
const pageHelpers = () => {
  window.kbtTest = {
    group(caption) {
      const group = [...document.querySelectorAll('[role="group"]')]
        .find((g) => document.getElementById(g.getAttribute('aria-labelledby')).textContent === caption);
      if (!group)
        throw new Error(`no group box "${caption}"`);
      return group;
    },
    control(caption, name) {
      const control = [...this.group(caption).querySelectorAll('input')].find((i) => i.getAttribute('aria-label') === name);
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
  };
};

export class PageDriver {
  constructor(page) {
    this.page = page;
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
    return this.page.evaluate((c, n) => {
      const option = kbtTest.listbox(kbtTest.control(c, n)).querySelector('[aria-selected="true"]');
      return option ? option.textContent : null;
    }, caption, name);
  }

  // Opens the list's drop-down part with its button and clicks the entry.
  async pick(caption, name, entry) {
    const input = await this.control(caption, name);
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

  // Closes the open box with its OK button and waits until the page takes input again.
  async closeBox() {
    await this.page.click('dialog[open] .kbt-box-buttons button');
    await this.page.waitForSelector('dialog', { hidden: true });
  }
}
