// The page under the user's text settings: the text spacing that WCAG 1.4.12 asks a page to bear,
// and a browser's minimum font size of 16. The layout holds: every caption stays clear of its
// field and every text inside its group box, which grows for it.
//   node tests/web/TextSettingsTest.mjs build/web-release/web [name filter]
import assert from 'node:assert/strict';
import { runScenarios } from './ScenarioRunner.mjs';

// WCAG 1.4.12's override, as a user's style sheet or bookmarklet puts it in.
const TextSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }' +
                    ' p { margin-bottom: 2em !important; }';

// What overlaps in the window: each caption's drawn text against its field, each text against
// its group box's edges, and any two controls of a group box. [] when the layout holds.
function overlaps() {
  const faults = [];
  const drawn = (element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    const rects = [...range.getClientRects()];
    return rects.length === 0 ? element.getBoundingClientRect()
      : { left: Math.min(...rects.map((r) => r.left)), right: Math.max(...rects.map((r) => r.right)),
          top: Math.min(...rects.map((r) => r.top)), bottom: Math.max(...rects.map((r) => r.bottom)) };
  };
  const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
  for (const group of document.querySelectorAll('.kbt-group')) {
    const box = group.getBoundingClientRect();
    const parts = [...group.querySelectorAll(':scope > label, :scope > output, :scope > input, :scope > .kbt-combo, :scope > button')]
      .map((e) => ({ name: e.textContent || e.getAttribute('aria-label') || e.className, rect: e.matches('label, output') ? drawn(e) : e.getBoundingClientRect() }));
    const caption = drawn(group.querySelector('.kbt-caption'));
    for (const part of [...parts, { name: 'the caption', rect: caption }])
      if (part.rect.left < box.left || part.rect.right > box.right - 2 || part.rect.bottom > box.bottom - 2)
        faults.push(`${part.name} outside its group box`);
    for (let i = 0; i < parts.length; ++i)
      for (let j = i + 1; j < parts.length; ++j)
        if (meet(parts[i].rect, parts[j].rect))
          faults.push(`${parts[i].name} on ${parts[j].name}`);
  }
  return faults;
}

// The layout answers a change of text size when it next draws: waited for, then looked at.
async function assertLayoutHolds(ui) {
  await ui.page.waitForFunction(`(${overlaps})().length === 0`, { timeout: 2000 }).catch(() => {});
  assert.deepEqual(await ui.page.evaluate(overlaps), []);
}

await runScenarios([
  {
    name: 'the designed layout overlaps nothing',
    language: 'ru-RU',
    width: 1280,
    async run(ui) {
      assert.deepEqual(await ui.page.evaluate(overlaps), []);
    },
  },
  {
    name: 'with the text spacing of WCAG 1.4.12 the layout holds',
    language: 'ru-RU',
    width: 1280,
    async run(ui) {
      await ui.page.addStyleTag({ content: TextSpacing });
      await assertLayoutHolds(ui);
    },
  },
  {
    name: 'with a minimum font size of 16 the layout holds',
    language: 'ru-RU',
    preferences: { webkit: { webprefs: { minimum_font_size: 16, minimum_logical_font_size: 16 } } },
    width: 1280,
    async run(ui) {
      assert.ok(await ui.page.evaluate(() => parseFloat(getComputedStyle(document.querySelector('.kbt-label')).fontSize) >= 16),
                'the browser keeps its minimum');
      await assertLayoutHolds(ui);
    },
  },
  {
    name: 'on a phone with the text spacing of WCAG 1.4.12 the layout holds',
    language: 'ru-RU',
    width: 360,
    height: 740,
    async run(ui) {
      await ui.page.addStyleTag({ content: TextSpacing });
      await assertLayoutHolds(ui);
    },
  },
]);
