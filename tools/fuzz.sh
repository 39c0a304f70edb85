#!/usr/bin/env bash
# Runs each fuzz target under the sanitizers, from its committed seed corpus
# and what earlier runs found: a fixed number of runs each, or, given SECONDS
# and FORKS, all targets at once for that long on FORKS processes each.
# New inputs and logs go to build-asan/fuzz/, a crashing input to
# build-asan/fuzz/crash-*, and any crash fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-}
forks=${2:-1}
bash "$here/tools/asan-build.sh"
source "$here/tools/sanitizer-options.sh"
out="$here/build-asan/fuzz"
mkdir -p "$out"

fuzz() {
  local target=$1
  shift
  mkdir -p "$out/$target"
  "$here/build-asan/tests/fuzz/fuzz_$target" "$@" -timeout=10 -artifact_prefix="$out/" \
    "$out/$target" "$here/tests/fuzz/corpus/$target"
}

# The file readers go through Qt and the disk, some thousand times slower a run.
declare -A runs=([engine]=100000 [data_list]=100000 [last_session]=2000 [profile]=2000)
targets=(engine data_list last_session profile)
# The file targets write their files here; tmpfs spares them the disk's syncs.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
if [ -z "$seconds" ]; then
  for target in "${targets[@]}"; do
    fuzz "$target" -runs="${runs[$target]}" 2> "$out/$target.log" || { tail -50 "$out/$target.log"; exit 1; }
    tail -1 "$out/$target.log"
  done
  exit 0
fi

pids=()
for target in "${targets[@]}"; do
  fuzz "$target" -max_total_time="$seconds" -fork="$forks" -ignore_crashes=0 \
    2> "$out/$target.log" &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  echo "${targets[$i]}: $(grep -E '^#[0-9]+' "$out/${targets[$i]}.log" | tail -1)"
done
exit $status
