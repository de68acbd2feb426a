#!/usr/bin/env bash
# The web build: the core and its test suites compiled to WebAssembly with Debian's Emscripten and
# run under node, and the results driver of both builds compared byte for byte.
set -euo pipefail
scripts/install-deps core web

# The native results driver, the reference the WebAssembly one must match.
native_driver=$(scripts/native-results-driver)

build=build/web-ci
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKUBATURNIK_WERROR=ON \
  -DKUBATURNIK_NATIVE_RESULTS_DRIVER="$native_driver"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --timeout 300

# The page: its build and its tests in the browser follow here.
scripts/install-deps page
bash scripts/build-web
site=build/web-release/web
# Installed, the site is the same folder under share/kubaturnik/web.
installed=$(mktemp -d)
trap 'rm -rf "$installed"' EXIT
cmake --install build/web-release --prefix "$installed" >/dev/null
diff -r "$site" "$installed/share/kubaturnik/web"
# The scenario table and the page's own checks through the page in Debian's Chromium
# (puppeteer-core as pinned by the lock file; it downloads no browser). The test build above wrote
# the map from the table's control names to what the page shows.
scripts/npm-ci-locked tests/web
node tests/web/ScenarioTableTest.mjs
node tests/web/PageTest.mjs "$site" --controls="$build/tests/ui/web/ControlMap.json"
# How the site reaches the browser: whole releases, an update broken off, a page that cannot
# start, the server's compressed files and cache lifetimes, the page's policy.
node tests/web/DeliveryTest.mjs "$site"
# The grid on a page of its own, built with the test suites above.
node tests/web/GridPageTest.mjs "$build/tests/ui/web/grid-site"
# The page as new users meet it: its start, phones, the user's text settings, accessibility.
# The order's way out of the page: storage, files, links, print and copy.
node tests/web/OrderOutTest.mjs "$site"
for test in StartTest PhoneTest TextSettingsTest AccessibilityTest OrderWindowTest; do
  node "tests/web/$test.mjs" "$site"
done
