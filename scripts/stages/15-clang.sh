#!/usr/bin/env bash
# The calculation core and its tests once more with clang, warnings as errors, so that the core
# keeps to what both compilers accept.
set -euo pipefail
scripts/install-deps core clang
cmake -S . -B build/clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKUBATURNIK_UI_BACKEND=none -DKUBATURNIK_WERROR=ON >/dev/null
cmake --build build/clang
ctest --test-dir build/clang --output-on-failure --timeout 600
