#!/usr/bin/env bash
# The web build: the core and its test suites compiled to WebAssembly with Debian's Emscripten and
# run under node, and the results driver of both builds compared byte for byte.
set -euo pipefail
scripts/install-deps core web

# The native results driver, the reference the WebAssembly one must match.
native=build/results-native
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKUBATURNIK_UI_BACKEND=none -DKUBATURNIK_WERROR=ON
cmake --build "$native" --target ResultsDriver

build=build/web-ci
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKUBATURNIK_WERROR=ON \
  -DKUBATURNIK_NATIVE_RESULTS_DRIVER="$PWD/$native/tests/crosscheck/ResultsDriver"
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
# The scenarios through the page in Debian's Chromium (puppeteer-core as pinned by the lock file;
# it downloads no browser).
scripts/npm-ci-locked tests/web
node tests/web/PageTest.mjs "$site"
# The page as new users meet it: its start, phones, the user's text settings, accessibility.
for test in StartTest PhoneTest TextSettingsTest AccessibilityTest; do
  node "tests/web/$test.mjs" "$site"
done
