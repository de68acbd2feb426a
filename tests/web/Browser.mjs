// Debian's Chromium, headless, driven by puppeteer-core: never a downloaded browser, a fresh
// profile each time, nothing fetched behind the page's back.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.KUBATURNIK_CHROMIUM || '/usr/bin/chromium';

// A browser whose pages ask for `language` (e.g. "ru-RU"). Returns { browser, close }.
export async function launchBrowser(language = 'ru-RU') {
  const profile = await mkdtemp(join(tmpdir(), 'kubaturnik-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-default-apps',
    `--user-data-dir=${profile}`, `--accept-lang=${language}`, `--lang=${language}`,
  ];
  // The sandbox needs user namespaces that root in a container lacks.
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath, headless: true, args,
                                           env: { ...process.env, LANGUAGE: language.replace('-', '_') } });
  return {
    browser,
    close: async () => {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}
