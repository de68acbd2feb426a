#!/usr/bin/env bash
# The test suites once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
scripts/install-deps core ui
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKUBATURNIK_WERROR=ON \
  -DKUBATURNIK_SANITIZE=ON
cmake --build build/sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  dbus-run-session -- ctest --test-dir build/sanitize --output-on-failure --timeout 900
