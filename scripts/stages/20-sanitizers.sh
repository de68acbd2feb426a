#!/usr/bin/env bash
# The test suites once more, built with AddressSanitizer and UndefinedBehaviorSanitizer (preset
# sanitize).
set -euo pipefail
scripts/install-deps core ui
cmake --preset sanitize
cmake --build --preset sanitize
dbus-run-session -- ctest --preset sanitize
