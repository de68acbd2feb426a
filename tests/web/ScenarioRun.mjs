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
