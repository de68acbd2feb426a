#!/usr/bin/env bash
# The 32-bit Windows build, cross-compiled with warnings as errors, and its test suites under Wine:
# console tests as they are, window tests on a virtual X display (preset windows).
set -euo pipefail
scripts/install-deps core windows wine
# The native results driver: the Windows build must print its output byte for byte
# (ResultsMatchNative).
native_driver=$(scripts/native-results-driver)
cmake --preset windows -DKUBATURNIK_NATIVE_RESULTS_DRIVER="$native_driver"
export WINEPREFIX=$PWD/build/windows/wine-prefix
scripts/wine-prefix "$WINEPREFIX"
cmake --build --preset windows

# One Wine server for the whole run: each program then starts in a fraction of a second instead of
# one or two. At the end it is told to end itself and the Wine processes of this prefix.
WINEDEBUG=-all wineserver --foreground --persistent </dev/null >/dev/null 2>&1 &
server=$!
trap 'wineserver --kill; wait "$server" || true' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --preset windows
