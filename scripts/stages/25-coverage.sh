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
# Branches that only throwing calls add, those the compiler proves unreachable, an assertion's
# failing side, the constant-evaluation side of std::is_constant_evaluated and the compiler's own
# defaulted comparisons are left out.
gcovr --root . --filter 'calc/' --exclude 'tests/' --branches \
  --exclude-throw-branches --exclude-unreachable-branches \
  --exclude-branches-by-pattern '.*(\bassert\(|is_constant_evaluated|= default;).*' build/coverage
