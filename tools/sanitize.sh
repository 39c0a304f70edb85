#!/usr/bin/env bash
# Runs every test under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/); the first finding fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/asan-build.sh"
source "$here/tools/sanitizer-options.sh"
cd "$here/build-asan"
# Under the sanitizers a test that hangs is ended after 15 minutes.
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
