// The windows' scenario table (tests/ui/scenarios/Scenarios.txt) read into rows, by the grammar the
// C++ reader (tests/ui/scenarios/ScenarioTable.cpp) reads it: { form, name, failsOn, steps }, each
// step { line, verb, words }, a word { text, quoted }.
import { readFileSync } from 'node:fs';

export const TablePath = new URL('../ui/scenarios/Scenarios.txt', import.meta.url);

const escapes = { '"': '"', '\\': '\\', t: '\t', r: '\r', n: '\n' };

function fail(line, what) {
  throw new Error(`line ${line}: ${what}`);
}

function wordsOf(line, number) {
  const words = [];
  let at = 0;
  while (at < line.length) {
    const c = line[at];
    if (c === ' ' || c === '\t' || c === '\r') {
      at += 1;
    } else if (c === '#') {
      break;
    } else if (c === '"') {
      let text = '';
      for (at += 1; ; at += 1) {
        if (at >= line.length)
          fail(number, 'a text without its closing quote');
        if (line[at] === '"')
          break;
        if (line[at] === '\\') {
          at += 1;
          if (at >= line.length)
            fail(number, 'a text without its closing quote');
          if (!(line[at] in escapes))
            fail(number, `unknown escape \\${line[at]}`);
          text += escapes[line[at]];
        } else {
          text += line[at];
        }
      }
      at += 1;
      if (at < line.length && !' \t\r'.includes(line[at]))
        fail(number, 'a text runs into the next word');
      words.push({ text, quoted: true });
    } else {
      const end = line.slice(at).search(/[ \t\r"#]/);
      const stop = end < 0 ? line.length : at + end;
      words.push({ text: line.slice(at, stop), quoted: false });
      at = stop;
    }
  }
  return words;
}

function bareWord(words, line, what) {
  if (words.length !== 1 || words[0].quoted)
    fail(line, `expected ${what}`);
  return words[0].text;
}

export function readScenarioTable(text) {
  const rows = [];
  let form = '';
  text.split('\n').forEach((content, index) => {
    const line = index + 1;
    const words = wordsOf(content, line);
    if (words.length === 0)
      return;
    if (words[0].quoted)
      fail(line, 'a step begins with its verb');
    const verb = words.shift().text;
    if (verb === 'form') {
      form = bareWord(words, line, 'one form name');
    } else if (verb === 'scenario') {
      if (!form)
        fail(line, 'a scenario before any form line');
      rows.push({ form, name: bareWord(words, line, 'one scenario name'), failsOn: [], steps: [] });
    } else if (rows.length === 0) {
      fail(line, 'a step before any scenario line');
    } else if (verb === 'fails-on') {
      if (words.length !== 2 || words[0].quoted || !words[1].quoted)
        fail(line, 'fails-on wants a backend and the reason as a text');
      rows.at(-1).failsOn.push(words[0].text);
    } else {
      rows.at(-1).steps.push({ line, verb, words });
    }
  });
  return rows;
}

export function loadScenarioTable() {
  return readScenarioTable(readFileSync(TablePath, 'utf8'));
}
