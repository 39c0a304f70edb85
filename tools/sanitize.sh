#!/usr/bin/env bash
# Runs every test under AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/); the first finding fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tools/sanitizer-stage.sh"
bash "$here/tools/asan-build.sh"
# Under the sanitizers a test that hangs is ended after 15 minutes.
sanitized_ctest "$here/build-asan" --timeout 900
