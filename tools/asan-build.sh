#!/usr/bin/env bash
# Configures and builds Tolvanix with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/, the fuzz targets included.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ bash "$here/tools/build.sh" "$here/build-asan" \
  -DCMAKE_CXX_FLAGS="$flags" -DTOLVANIX_FUZZ=ON
