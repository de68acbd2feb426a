// Runs a table of page scenarios, each on a fresh page of the built site served from the loopback:
//   node tests/web/<File>Test.mjs build/web-release/web [name filter] [--option...]
// A scenario: { name, language, preferences? (the profile's, see Browser.mjs), width?, height?,
// beforeLoad?(page), open?(context, url) (instead of PageDriver.open), run(ui, site) }. The
// process fails when one does.
import { launchBrowser } from './Browser.mjs';
import { serveFolder } from './StaticSite.mjs';
import { PageDriver } from './PageDriver.mjs';

export async function runScenarios(scenarios, what = 'page') {
  const [folder = 'build/web-release/web', filter = ''] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
  const site = await serveFolder(folder);
  const browsers = new Map();
  let failures = 0;
  try {
    for (const scenario of scenarios.filter((s) => s.name.includes(filter))) {
      const key = JSON.stringify([scenario.language, scenario.preferences || null]);
      if (!browsers.has(key))
        browsers.set(key, await launchBrowser(scenario.language, scenario.preferences));
      const passed = await runScenario(browsers.get(key).browser, scenario.name, async (context) => {
        await context.overridePermissions(site.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const ui = scenario.open ? await scenario.open(context, site.url) : await PageDriver.open(context, site.url, scenario);
        await scenario.run(ui, site);
      });
      if (!passed)
        failures += 1;
    }
  } finally {
    for (const { close } of browsers.values())
      await close();
    await site.close();
  }
  reportScenarios(failures, what);
}

// One scenario of a table run in its own browser context and reported as a line, "ok" or "FAIL"
// with the first lines of what went wrong. Returns whether it passed.
export async function runScenario(browser, name, run) {
  const context = await browser.createBrowserContext();
  try {
    await run(context);
    console.log(`ok   ${name}`);
    return true;
  } catch (error) {
    const where = String(error.stack || '').split('\n').filter((l) => l.trimStart().startsWith('at ')).slice(0, 3);
    console.log(`FAIL ${name}\n     ${[String(error.message || error), ...where].join('\n     ')}`);
    return false;
  } finally {
    await context.close();
  }
}

// The table's last line and the process's exit code.
export function reportScenarios(failures, what) {
  console.log(failures === 0 ? `All ${what} scenarios passed.` : `${failures} ${what} scenario(s) failed.`);
  process.exitCode = failures === 0 ? 0 : 1;
}
