#!/usr/bin/env bash
# The release-like build with warnings as errors, and all its test suites (preset release).
set -euo pipefail
scripts/install-deps core ui
cmake --preset release
cmake --build --preset release
dbus-run-session -- ctest --preset release
