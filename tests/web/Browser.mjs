// Debian's Chromium, headless, driven by puppeteer-core: never a downloaded browser, a fresh
// profile each time, nothing fetched behind the page's back.
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.KUBATURNIK_CHROMIUM || '/usr/bin/chromium';

// A browser whose pages ask for `language` (e.g. "ru-RU"), with the user's `preferences` in its
// profile (e.g. { webkit: { webprefs: { minimum_font_size: 16 } } }). Returns { browser, close }.
export async function launchBrowser(language = 'ru-RU', preferences = null) {
  const profile = await mkdtemp(join(tmpdir(), 'kubaturnik-chromium-'));
  if (preferences) {
    await mkdir(join(profile, 'Default'));
    await writeFile(join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
  }
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-default-apps',
    `--user-data-dir=${profile}`, `--accept-lang=${language}`, `--lang=${language}`,
  ];
  // The sandbox needs user namespaces that root in a container lacks.
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');
  // A browser that starts slowly on a loaded machine is waited for as long as a page's state is.
  const browser = await puppeteer.launch({ executablePath: chromiumPath, headless: true, args, timeout: 180000,
                                           env: { ...process.env, LANGUAGE: language.replace('-', '_') } });
  return {
    browser,
    close: async () => {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}
