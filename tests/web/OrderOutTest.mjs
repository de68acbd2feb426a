// The order's way out of the page: kept in the browser's storage across visits (and when the
// storage refuses), shared as a link that another browser profile opens, printed through the
// browser's print (checked as a PDF), copied as text and HTML; and every text a link brings shown
// as text.
//   node tests/web/OrderOutTest.mjs build/web-release/web [name filter]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser } from './Browser.mjs';
import { Boards, PageDriver, Quantity, StateTimeout, WindowShown, orderShown } from './PageDriver.mjs';
import { runScenarios } from './ScenarioRunner.mjs';

const KeptKey = 'kubaturnik.order';
const UnreadKey = 'kubaturnik.order.unread';
const Hostile = '<img src=x onerror=alert(1)>';

// A field of the order window given the text and Enter pressed in it.
async function enterInto(ui, caption, text) {
  await ui.page.evaluate((c, t) => {
    const field = document.querySelector(`.kbt-form[aria-label^="Смета"] input[aria-label="${c}"]`);
    field.focus();
    field.select();
    document.execCommand('insertText', false, t);
  }, caption, text);
  await ui.press('Enter');
}

// What the order window shows: its totals line, the first rows' cells, the note.
function orderView() {
  const order = document.querySelector('.kbt-form[aria-label^="Смета"]');
  const totals = [...order.querySelectorAll('.kbt-label, output')].map((l) => l.textContent)
    .find((text) => text.startsWith('Итого:'));
  const rows = [...order.querySelectorAll('tbody tr')].map((r) => [...r.cells].map((c) => c.textContent).join('|'));
  const note = order.querySelector('input[aria-label="Покупатель / примечание:"]');
  return { totals, rows, note: note ? note.value : null };
}

const view = (ui) => ui.page.evaluate(orderView);
// Waits until the order window's totals begin so (an opened file is read later, as an event).
const totalsShown = (ui, start) => ui.page.waitForFunction((t) =>
  [...document.querySelectorAll('.kbt-form[aria-label^="Смета"] .kbt-label')].some((l) => l.textContent.startsWith(t)), {}, start);
const kept = (ui, key = KeptKey) => ui.page.evaluate((k) => localStorage.getItem(k), key);

// The text of the open box, then the box closed by the button of that caption.
async function answerBox(ui, button = 'OK') {
  await ui.page.waitForSelector('dialog.kbt-box[open]');
  return ui.page.evaluate((caption) => {
    const box = [...document.querySelectorAll('dialog.kbt-box[open]')].pop();
    const text = box.querySelector('.kbt-box-text').textContent;
    [...box.querySelectorAll('button')].find((b) => b.textContent === caption).click();
    return text;
  }, button);
}

const noBox = (ui) => ui.page.evaluate(() => !document.querySelector('dialog.kbt-box[open]'));

// An order of `count` lines kept as the page keeps it, made from the one line the window kept:
// the same board with counts 1, 2, ... (each line's text differs, as real orders' do).
async function keepOrderOf(ui, count) {
  await ui.openOrderWindow();
  await ui.addOrderLines([1]);
  const text = await kept(ui);
  const rows = text.split('\r\n');
  const at = rows.findIndex((row) => /^Доска/.test(row) || /;1;/.test(row));
  const line = rows[at];
  const lines = Array.from({ length: count }, (_, i) => line.replace(/;1;/, `;${i + 1};`));
  const out = [rows[0].replace(/Строк=\d+/, `Строк=${count}`), ...rows.slice(1, at), ...lines, ...rows.slice(at + 1)];
  await ui.page.evaluate((k, t) => localStorage.setItem(k, t), KeptKey, out.join('\r\n'));
  await ui.page.reload();
  await ui.page.waitForSelector(WindowShown);
  await ui.openOrderWindow();
}

// The order window opened with boards of these counts and a note that would be markup; what it shows.
async function orderWithHostileNote(ui, counts) {
  await ui.openOrderWindow();
  await ui.addOrderLines(counts);
  await enterInto(ui, 'Покупатель / примечание:', Hostile);
  return view(ui);
}

// The share command beside the order window; the link it copied.
async function shareLink(ui) {
  await ui.page.evaluate(() => {
    const order = document.querySelector('.kbt-form[aria-label^="Смета"]');
    [...order.parentNode.querySelectorAll('.kbt-window-commands a')].find((a) => a.textContent === 'Поделиться').click();
  });
  assert.equal(await answerBox(ui), 'Ссылка на смету скопирована в буфер обмена.');
  return ui.page.evaluate(() => navigator.clipboard.readText());
}

// The link opened in a browser of a profile of its own (a second user): what its order window shows.
async function openInOtherProfile(link, check) {
  const other = await launchBrowser('ru-RU');
  try {
    // The page is opened bare: what shows is the order window, in front from the start.
    const page = await other.browser.newPage();
    const ui = new PageDriver(page);
    const alerts = [];
    page.on('dialog', (dialog) => { alerts.push(dialog.message()); dialog.dismiss(); });
    await page.goto(link);
    await page.waitForFunction(orderShown);
    await check(ui, alerts);
  } finally {
    await other.close();
  }
}

// The PDF of the print media with the order's printout built by Ctrl+P: its text and page count.
async function printed(ui) {
  await ui.page.evaluate(() => { window.print = () => {}; });
  await ui.press('KeyP', ['Control']);
  await ui.page.waitForSelector('.kbt-printout');
  const folder = await mkdtemp(join(tmpdir(), 'kubaturnik-print-'));
  try {
    const pdf = join(folder, 'order.pdf');
    await writeFile(pdf, await ui.page.pdf({ preferCSSPageSize: true, printBackground: true }));
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    if (process.env.KUBATURNIK_PRINT_PICTURE)
      execFileSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', pdf, process.env.KUBATURNIK_PRINT_PICTURE]);
    return { pages: Number(/Pages:\s+(\d+)/.exec(info)[1]), size: /Page size:\s+([^\n]*)/.exec(info)[1], text };
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}

// The promise's value, or a failure naming what did not come while the page's waits may last.
function within(promise, what) {
  let timer;
  const late = new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(`waited in vain for ${what}`)), StateTimeout); });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Runs `act` with the page's downloads going to a folder of their own; the downloaded file's name
// and text.
async function download(ui, act) {
  const session = await ui.page.createCDPSession();
  const folder = await mkdtemp(join(tmpdir(), 'kubaturnik-download-'));
  try {
    // The page's own browser context (each scenario has one) takes the downloads.
    const browserContextId = ui.page.browserContext().id;
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true,
                                                        ...(browserContextId ? { browserContextId } : {}) });
    const done = new Promise((resolve) => session.on('Browser.downloadProgress', (e) => e.state === 'completed' && resolve()));
    const named = new Promise((resolve) => session.on('Browser.downloadWillBegin', (e) => resolve(e.suggestedFilename)));
    await act();
    const name = await within(named, 'the download to begin');
    await within(done, 'the download to end');
    const [file] = await readdir(folder);
    return { name, text: await readFile(join(folder, file), 'utf8') };
  } finally {
    await session.detach();
    await rm(folder, { recursive: true, force: true });
  }
}

// The files the page is given to read stay until the test ends: the page reads a chosen file
// after its input reports it, so removing it at once would race the page's reading.
const uploads = mkdtempSync(join(tmpdir(), 'kubaturnik-upload-'));
process.on('exit', () => rmSync(uploads, { recursive: true, force: true }));

// The file of that text chosen in the file input that Ctrl+O opens. The test takes the input the
// page asks to open and sets its file, as the browser's chooser does: whether that chooser opens
// is the browser's affair (a loaded machine sometimes let it stay shut), not the page's.
async function upload(ui, name, content) {
  const file = join(await mkdtemp(join(uploads, 'file-')), name);
  await writeFile(file, content);
  await ui.page.evaluate(() => {
    const click = HTMLInputElement.prototype.click;
    window.kbtFileInput = null;
    HTMLInputElement.prototype.click = function () {
      if (this.type === 'file')
        window.kbtFileInput = this;
      else
        click.call(this);
    };
  });
  await ui.press('KeyO', ['Control']);
  const input = (await ui.page.waitForFunction(() => window.kbtFileInput)).asElement();
  await input.uploadFile(file);
}

// The file dropped on the order window, as the file manager drops one.
async function drop(ui, name, content) {
  await ui.page.evaluate((n, c) => {
    const order = document.querySelector('.kbt-form[aria-label^="Смета"]');
    const data = new DataTransfer();
    data.items.add(new File([c], n, { type: 'text/csv' }));
    order.dispatchEvent(new DragEvent('dragover', { dataTransfer: data, bubbles: true, cancelable: true }));
    order.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, name, content);
}

const pagesOf = {};

await runScenarios([
  {
    name: 'the order, its note among it, comes back on the next visit, offline too',
    language: 'ru-RU',
    async run(ui) {
      await ui.page.evaluate(() => navigator.serviceWorker.ready);
      await ui.openOrderWindow();
      await ui.addOrderLines([10, 25]);
      await enterInto(ui, 'Покупатель / примечание:', 'Иванов, склад 2');
      const before = await view(ui);
      assert.match(before.totals, /^Итого: 35 шт\./);
      await ui.page.setOfflineMode(true);
      await ui.page.reload();
      await ui.page.waitForSelector(WindowShown);
      await ui.openOrderWindow();
      assert.deepEqual(await view(ui), before);
      assert.ok(await noBox(ui));
    },
  },
  {
    name: '«Новая смета» starts an empty order, and the next visit finds it empty',
    language: 'ru-RU',
    async run(ui) {
      await ui.openOrderWindow();
      await ui.addOrderLines([10]);
      assert.ok(await kept(ui));
      await ui.press('KeyN', ['Control']);
      assert.equal(await answerBox(ui, 'Нет'), 'Сохранить изменения в смете?');
      assert.equal(await kept(ui), null);
      await ui.page.reload();
      await ui.page.waitForSelector(WindowShown);
      await ui.openOrderWindow();
      assert.match((await view(ui)).totals, /^Итого: 0 шт\./);
    },
  },
  {
    name: 'a kept text that does not read is named, put aside, and the window starts empty',
    language: 'ru-RU',
    async run(ui) {
      await ui.page.evaluate((k) => localStorage.setItem(k, 'Смета;Формат=99\r\nчто-то другое'), KeptKey);
      await ui.page.reload();
      await ui.page.waitForSelector(WindowShown);
      await ui.clickInto(Boards, Quantity);
      await ui.press('KeyE', ['Control']);
      const message = await answerBox(ui);
      assert.match(message, /^Смета, сохранённая в браузере, не читается/);
      assert.match(message, /kubaturnik\.order\.unread/);
      await ui.page.waitForFunction(orderShown);
      assert.match((await view(ui)).totals, /^Итого: 0 шт\./);
      assert.equal(await kept(ui, UnreadKey), 'Смета;Формат=99\r\nчто-то другое');
      assert.equal(await kept(ui), null);
    },
  },
  {
    name: 'storage that is full: the order stays in the window and the message comes once',
    language: 'ru-RU',
    async beforeLoad(page) {
      await page.evaluateOnNewDocument(() => {
        Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
      });
    },
    async run(ui) {
      await ui.openOrderWindow();
      await ui.addOrderLines([10]);
      assert.match(await answerBox(ui), /^Хранилище браузера заполнено: смета не сохраняется в браузере/);
      await ui.addOrderLines([25]);
      assert.ok(await noBox(ui));
      assert.match((await view(ui)).totals, /^Итого: 35 шт\./);
    },
  },
  {
    name: 'a shared link opens the same order in another browser profile, and leaves the address',
    language: 'ru-RU',
    async run(ui) {
      const shown = await orderWithHostileNote(ui, [10, 25, 7]);
      const link = await shareLink(ui);
      assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/[^#]*#order=[A-Za-z0-9_-]+$/);
      await openInOtherProfile(link, async (other, alerts) => {
        assert.deepEqual(await view(other), shown);
        assert.equal((await view(other)).note, Hostile);
        assert.equal(await other.page.evaluate(() => document.querySelectorAll('img').length), 0);
        assert.equal(await other.page.evaluate(() => location.hash), '');
        assert.deepEqual(alerts, []);
        // Reloaded, the page opens the kept order with nothing asked: the link's order is the kept one now.
        await other.page.reload();
        const link = await other.page.waitForFunction(() => [...document.querySelectorAll('.kbt-window-commands a')]
          .find((a) => a.textContent === 'Смета' && !a.closest('.kbt-prerendered')));
        await link.click();
        await other.page.waitForFunction(orderShown);
        assert.ok(await noBox(other));
        assert.deepEqual(await view(other), shown);
      });
    },
  },
  {
    name: 'a link does not replace a kept order with lines unless the user says so',
    language: 'ru-RU',
    async run(ui) {
      await ui.openOrderWindow();
      await ui.addOrderLines([3]);
      const link = await shareLink(ui);
      await ui.addOrderLines([10, 20]);
      const mine = await view(ui);
      for (const [answer, expected] of [['Нет', mine.totals], ['Да', 'Итого: 3 шт.']]) {
        await ui.page.goto('about:blank'); // a new visit, not a step within the page
        await ui.page.goto(link);
        assert.match(await answerBox(ui, answer), /^В браузере сохранена смета \(строк: 3\)\. Заменить смету из ссылки\?$/);
        await ui.page.waitForFunction(orderShown);
        assert.ok((await view(ui)).totals.startsWith(expected), answer);
      }
    },
  },
  {
    name: 'a spoilt link is named and the kept order stays',
    language: 'ru-RU',
    async run(ui) {
      await ui.openOrderWindow();
      await ui.addOrderLines([10]);
      const mine = await view(ui);
      for (const [fragment, message] of [
        ['order=AA+A', /^Смета из ссылки не открыта\. Ссылка испорчена: знак «\+»/],
        ['order=AAAA', /^Смета из ссылки не открыта\. Ссылка испорчена/],
      ]) {
        const address = `${ui.page.url().replace(/#.*/, '')}#${fragment}`;
        await ui.page.goto('about:blank');
        await ui.page.goto(address);
        assert.match(await answerBox(ui), message);
        await ui.page.waitForFunction(orderShown);
        assert.deepEqual(await view(ui), mine);
        assert.equal(await ui.page.evaluate(() => location.hash), '');
      }
    },
  },
  {
    name: 'an order whose link would be too long offers its file instead',
    language: 'ru-RU',
    async run(ui) {
      await keepOrderOf(ui, 1500);
      const file = await download(ui, async () => {
        await ui.page.evaluate(() => {
          const order = document.querySelector('.kbt-form[aria-label^="Смета"]');
          [...order.parentNode.querySelectorAll('.kbt-window-commands a')].find((a) => a.textContent === 'Поделиться').click();
        });
        assert.match(await answerBox(ui, 'Да'), /^Ссылка на эту смету была бы длиннее 8 КиБ \([\d\u00a0 ]+ знаков\)/);
      });
      assert.equal(file.name, 'Смета.csv');
      assert.ok(file.text.startsWith('\ufeffСмета;'), file.text.slice(0, 40));
      assert.match(file.text, /Строк=1500/);
    },
  },
  {
    name: 'Ctrl+S downloads the order file, and Ctrl+O reads the same file back into another visit',
    language: 'ru-RU',
    async run(ui) {
      const shown = await orderWithHostileNote(ui, [10, 25, 7]);
      const file = await download(ui, () => ui.press('KeyS', ['Control']));
      assert.equal(file.name, 'Смета.csv');
      assert.match(file.text, /^\ufeffСмета;Формат=1;/);
      assert.equal(await ui.page.evaluate(() => document.querySelector('.kbt-form[aria-label^="Смета"]').getAttribute('aria-label')),
                   'Смета — Смета.csv');
      await ui.press('KeyN', ['Control']);
      assert.match((await view(ui)).totals, /^Итого: 0 шт\./);
      const alerts = [];
      ui.page.on('dialog', (dialog) => { alerts.push(dialog.message()); dialog.dismiss(); });
      await upload(ui, 'Смета.csv', file.text);
      await totalsShown(ui, 'Итого: 42 шт.');
      assert.deepEqual(await view(ui), shown);
      assert.equal(await ui.page.evaluate(() => document.querySelectorAll('img').length), 0);
      assert.deepEqual(alerts, []);
    },
  },
  {
    name: 'a file too large, or not an order, is refused by name and the order stays',
    language: 'ru-RU',
    async run(ui) {
      await ui.openOrderWindow();
      await ui.addOrderLines([10]);
      await download(ui, () => ui.press('KeyS', ['Control'])); // saved: nothing to ask before opening
      const mine = await view(ui);
      for (const [name, content, message] of [
        ['big.csv', 'x'.repeat(1024 * 1024 + 1), 'Смета не открыта из «big.csv». Файл больше 1 МиБ: в нём 1\u00a0048\u00a0577 байт.'],
        ['notes.csv', 'Список;покупок\r\n', 'Смета не открыта из «notes.csv». Строка 1: это не файл сметы: в первой ячейке не «Смета».'],
      ]) {
        await upload(ui, name, content);
        const text = await answerBox(ui);
        assert.equal(text.replace(/\s/g, ' '), message.replace(/\s/g, ' '));
        assert.deepEqual(await view(ui), mine);
      }
    },
  },
  {
    name: 'a file dropped on the order window opens it, its note shown as text',
    language: 'ru-RU',
    async run(ui) {
      const shown = await orderWithHostileNote(ui, [10, 25]);
      const file = await download(ui, () => ui.press('KeyS', ['Control']));
      await ui.press('KeyN', ['Control']);
      await drop(ui, 'Смета.csv', file.text);
      await totalsShown(ui, 'Итого: 35 шт.');
      assert.deepEqual(await view(ui), shown);
      assert.equal(await ui.page.evaluate(() => document.querySelectorAll('img').length), 0);
    },
  },
  ...[1, 40, 400].map((count) => ({
    name: `the print of ${count} line(s): only the order, its every line and totals, on A4 pages`,
    language: 'ru-RU',
    async run(ui) {
      await keepOrderOf(ui, count);
      const pdf = await printed(ui);
      assert.match(pdf.size, /\(A4\)/);
      assert.match(pdf.text, new RegExp(`Итого[^\\n]*${count === 400 ? '80\\s200' : count === 40 ? '820' : '1'}`));
      for (const n of [1, count])
        assert.match(pdf.text, new RegExp(`\\b${n}\\s+шт\\.`), `line ${n}`);
      assert.doesNotMatch(pdf.text, /Кубатурник доски обрезной|Рассчитать/);
      pagesOf[count] = pdf.pages;
      if (count === 400) {
        assert.equal(pagesOf[1], 1);
        assert.ok(pagesOf[40] >= 2 && pagesOf[40] < pagesOf[400], JSON.stringify(pagesOf));
        assert.ok(pagesOf[400] >= 5 * pagesOf[40] && pagesOf[400] <= 10 * pagesOf[40], JSON.stringify(pagesOf));
      }
    },
  })),
  {
    name: 'Ctrl+C in the grid puts the lines on the clipboard as text and as an HTML table',
    language: 'ru-RU',
    async run(ui) {
      await ui.openOrderWindow();
      await ui.addOrderLines([10, 25]);
      await (await ui.handle(() => document.querySelector('.kbt-form[aria-label^="Смета"] table'))).focus();
      await ui.press('KeyC', ['Control']);
      const copied = await ui.page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        return { text: await (await item.getType('text/plain')).text(), html: await (await item.getType('text/html')).text() };
      });
      // The selected line (the last added) under the header row.
      const rows = copied.text.split(/\r?\n/).filter(Boolean);
      assert.equal(rows.length, 2, copied.text);
      assert.match(rows[0], /^Вид\tДлина, м\t/);
      assert.match(rows[1], /^Обрезная доска\t6\t100\t22\t\tшт\.\t25\t/);
      assert.match(copied.html, /<table[^>]*>/);
      assert.match(copied.html, /<td[^>]*>25<\/td>/);
    },
  },
], 'order way-out');
