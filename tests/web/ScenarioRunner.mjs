// Runs a table of page scenarios, each on a fresh page of the built site served from the loopback:
//   node tests/web/<File>Test.mjs build/web-release/web [name filter]
// A scenario: { name, language, preferences? (the profile's, see Browser.mjs), width?, height?,
// beforeLoad?(page), open?(context, url) (instead of PageDriver.open), run(ui, site) }. The
// process fails when one does.
import { launchBrowser } from './Browser.mjs';
import { serveFolder } from './StaticSite.mjs';
import { PageDriver } from './PageDriver.mjs';

export async function runScenarios(scenarios) {
  const [folder = 'build/web-release/web', filter = ''] = process.argv.slice(2);
  const site = await serveFolder(folder);
  const browsers = new Map();
  let failures = 0;
  try {
    for (const scenario of scenarios.filter((s) => s.name.includes(filter))) {
      const key = JSON.stringify([scenario.language, scenario.preferences || null]);
      if (!browsers.has(key))
        browsers.set(key, await launchBrowser(scenario.language, scenario.preferences));
      const context = await browsers.get(key).browser.createBrowserContext();
      await context.overridePermissions(site.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      try {
        const ui = scenario.open ? await scenario.open(context, site.url) : await PageDriver.open(context, site.url, scenario);
        await scenario.run(ui, site);
        console.log(`ok   ${scenario.name}`);
      } catch (error) {
        failures += 1;
        console.log(`FAIL ${scenario.name}\n     ${String(error.stack || error).split('\n').slice(0, 6).join('\n     ')}`);
      } finally {
        await context.close();
      }
    }
  } finally {
    for (const { close } of browsers.values())
      await close();
    await site.close();
  }
  console.log(failures === 0 ? 'All scenarios passed.' : `${failures} scenario(s) failed.`);
  process.exitCode = failures === 0 ? 0 : 1;
}
