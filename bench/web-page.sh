#!/usr/bin/env bash
# The web page's budget (bench/web/PageBudget.mjs): builds the site if needed and an empty module
# of the same toolchain as the baseline, then measures in headless Chromium on the loopback.
#   bash bench/web-page.sh
set -euo pipefail
cd "$(dirname "$0")/.."
site=build/web-release/web
compgen -G "$site/*/kubaturnik.wasm" >/dev/null || bash scripts/build-web
[[ -d tests/web/node_modules ]] || scripts/npm-ci-locked tests/web
bare=build/web-release/bench-empty
mkdir -p "$bare"
NODE_PATH=/usr/share/nodejs em++ -Os -fexceptions bench/web/EmptyModule.cpp -sENVIRONMENT=web -sFILESYSTEM=0 \
  -o "$bare/empty.js"
cp bench/web/empty.html "$bare/"
node bench/web/PageBudget.mjs "$site" "$bare"
