#!/usr/bin/env bash
# Builds Tolvanix and runs every test.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/tools/setup.sh"
bash "$here/tools/build.sh"
cd "$here/build"
ctest --output-on-failure --parallel "$(nproc)"
