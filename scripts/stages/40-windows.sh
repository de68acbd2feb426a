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

# Reproducible: the program built twice, in two folders of their own, from the same sources is the
# same bytes.
for copy in 1 2; do
  cmake -S . -B "build/windows-reproduced-$copy" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake \
    -DCMAKE_BUILD_TYPE=Release -DKUBATURNIK_TESTS=OFF -DKUBATURNIK_WERROR=ON >/dev/null
  cmake --build "build/windows-reproduced-$copy" --target kubaturnik
done
cmp build/windows-reproduced-1/ui/kubaturnik.exe build/windows-reproduced-2/ui/kubaturnik.exe
echo "The program builds reproducibly"
