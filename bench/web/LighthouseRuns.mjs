// Lighthouse (as pinned in tests/web/package.json) on a page, in its default mobile setting with
// its default simulated throttling, in Debian's Chromium as the page's tests start it. Each run
// begins with the origin's storage cleared: a first visit.
import lighthouse from '../../tests/web/node_modules/lighthouse/core/index.js';

const categories = ['performance', 'accessibility', 'best-practices'];

// The figures of one run: the categories' scores (0–100), LCP in ms, and the failed audits of
// the categories that are not whole.
async function run(browser, url) {
  const port = Number(new URL(browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(url, { port, output: 'json', logLevel: 'error', onlyCategories: categories });
  const scores = Object.fromEntries(categories.map((name) => [name, Math.round(lhr.categories[name].score * 100)]));
  const failed = new Set();
  for (const name of categories) {
    for (const ref of lhr.categories[name].auditRefs) {
      const audit = lhr.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1)
        failed.add(`${ref.id} (${name})`);
    }
  }
  return { ...scores, lcp: lhr.audits['largest-contentful-paint'].numericValue, failed: [...failed] };
}

// `count` runs on `url`; each figure is the median of its runs.
export async function lighthouseMedians(browser, url, count = 3) {
  const runs = [];
  for (let i = 0; i < count; ++i)
    runs.push(await run(browser, url));
  const median = (key) => runs.map((r) => r[key]).sort((a, b) => a - b)[Math.floor(count / 2)];
  return {
    performance: median('performance'),
    accessibility: median('accessibility'),
    bestPractices: median('best-practices'),
    lcp: median('lcp'),
    failed: [...new Set(runs.flatMap((r) => r.failed))],
    runs,
  };
}
