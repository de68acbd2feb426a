// The page's reader of the scenario table reads as the C++ one does (its cases stand in
// tests/ui/scenarios/ScenarioTableTest.cpp): words, texts with escapes, comments, forms, and an
// error naming the line for what the grammar does not allow; and it reads the table itself.
//   node tests/web/ScenarioTableTest.mjs
import assert from 'node:assert/strict';
import { loadScenarioTable, readScenarioTable } from './ScenarioTable.mjs';

const rows = readScenarioTable('# a comment\nform Form1\nscenario First   # why\n  fails-on win32 "a fault"\n' +
                               '  type "#\\"\\\\\\t\\r\\n"\n\n  expect-entry ComboBox1 none\r\nform Order\nscenario Second\n' +
                               '  expect-text Form1.Label5 "none"\n');
assert.deepEqual(rows, [
  { form: 'Form1', name: 'First', failsOn: ['win32'], steps: [
    { line: 5, verb: 'type', words: [{ text: '#"\\\t\r\n', quoted: true }] },
    { line: 7, verb: 'expect-entry', words: [{ text: 'ComboBox1', quoted: false }, { text: 'none', quoted: false }] },
  ] },
  { form: 'Order', name: 'Second', failsOn: [], steps: [
    { line: 10, verb: 'expect-text', words: [{ text: 'Form1.Label5', quoted: false }, { text: 'none', quoted: true }] },
  ] },
]);

for (const [text, error] of [
  ['scenario A\n', 'line 1: a scenario before any form line'],
  ['form F\n  click Button1\n', 'line 2: a step before any scenario line'],
  ['form F\nscenario A\n  type "12\n', 'line 3: a text without its closing quote'],
  ['form F\nscenario A\n  type "1\\', 'line 3: a text without its closing quote'],
  ['form F\nscenario A\n  type "\\x"\n', 'line 3: unknown escape \\x'],
  ['form F\nscenario A\n  type "1"2\n', 'line 3: a text runs into the next word'],
  ['form F\nscenario A\n  "type"\n', 'line 3: a step begins with its verb'],
  ['form F\nscenario A B\n', 'line 2: expected one scenario name'],
  ['form\n', 'line 1: expected one form name'],
  ['form F\nscenario A\n  fails-on qt\n', 'line 3: fails-on wants a backend and the reason as a text'],
])
  assert.throws(() => readScenarioTable(text), { message: error }, text);

assert.ok(loadScenarioTable().length > 0);
console.log('The scenario table reads.');
