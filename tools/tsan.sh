#!/usr/bin/env bash
# Builds the tests labelled "concurrency" with clang under ThreadSanitizer into
# build-tsan/ and runs them; a reported race fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
CC=clang CXX=clang++ TARGETS=concurrency_tests bash "$here/tools/build.sh" "$here/build-tsan" \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer"
source "$here/tools/sanitizer-options.sh"
cd "$here/build-tsan"
ctest --output-on-failure --parallel "$(nproc)" -L concurrency
