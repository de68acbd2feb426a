#!/usr/bin/env bash
# The release-like build with warnings as errors, and all its test suites.
set -euo pipefail
scripts/install-deps core ui
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUBATURNIK_WERROR=ON \
  -DKUBATURNIK_BENCHMARKS=ON
cmake --build build/ci
dbus-run-session -- ctest --test-dir build/ci --output-on-failure --timeout 600
