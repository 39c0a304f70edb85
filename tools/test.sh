#!/usr/bin/env bash
# Checks the formatting, builds Tolvanix and runs every test; then every test
# again under AddressSanitizer and UndefinedBehaviorSanitizer, the concurrency
# tests under ThreadSanitizer, and each fuzz target for a fixed number of runs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh"
bash "$here/tools/format-check.sh"
bash "$here/tools/build.sh"
(cd "$here/build" && ctest --output-on-failure --parallel "$(nproc)")
bash "$here/tools/sanitize.sh"
bash "$here/tools/tsan.sh"
bash "$here/tools/fuzz.sh"
