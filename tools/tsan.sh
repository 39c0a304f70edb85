#!/usr/bin/env bash
# Builds the tests labelled "concurrency" with clang under ThreadSanitizer into
# build-tsan/ and runs them; a reported race fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tools/sanitizer-stage.sh"
TARGETS=concurrency_tests clang_build "$here/build-tsan" "-fsanitize=thread -fno-omit-frame-pointer"
sanitized_ctest "$here/build-tsan" -L concurrency
