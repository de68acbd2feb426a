#!/usr/bin/env bash
# Branch coverage of the calculation core by its own tests: the core built with gcc's coverage
# counters and without optimisation, its tests run, then gcovr prints for each file of calc/ the
# branches taken and the lines whose branches some test never takes. Prints; fails only when a
# test does.
set -euo pipefail
scripts/install-deps core coverage
cmake -S . -B build/coverage -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ \
  -DKUBATURNIK_UI_BACKEND=none -DKUBATURNIK_WERROR=ON -DKUBATURNIK_COVERAGE=ON >/dev/null
cmake --build build/coverage
find build/coverage -name '*.gcda' -delete  # counts of an earlier run would add up
ctest --test-dir build/coverage --output-on-failure --timeout 900
# Branches that only throwing calls add, and those the compiler proves unreachable, are left out.
gcovr --root . --filter 'calc/' --exclude 'tests/' --branches \
  --exclude-throw-branches --exclude-unreachable-branches build/coverage
