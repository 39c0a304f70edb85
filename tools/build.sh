#!/usr/bin/env bash
# Configures and builds Tolvanix into build/ (or the folder given as $1).
# Further arguments go to the configure step; TARGETS, when set, names the
# only targets to build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$here/build"}
shift || true
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > /dev/null
cmake --build "$dir" --parallel "$(nproc)" ${TARGETS:+--target $TARGETS}
