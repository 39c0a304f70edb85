#!/usr/bin/env bash
# Configures and builds Tolvanix with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/, the fuzz targets included.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tools/sanitizer-stage.sh"
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer"
clang_build "$here/build-asan" "$flags" -DTOLVANIX_FUZZ=ON
