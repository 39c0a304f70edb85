#!/usr/bin/env bash
# Builds Tolvanix, runs its benchmarks and prints one table: the engine against
# muparser and native code, and the program's start and its edit window
# against bare Qt.
# Times are the least of several runs: other work on the machine only adds time.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build"
repetitions=10
starts=10

bash "$here/tools/setup.sh"
bash "$here/tools/build.sh" "$build" > /dev/null
source "$here/tools/xvfb.sh"
work=$(mktemp -d)
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

bench="$build/bench/tolvanix_bench"
"$bench" --benchmark_list_tests > "$work/names"
"$bench" --benchmark_repetitions="$repetitions" --benchmark_min_time=0.2 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_format=csv > "$work/engine.csv" 2> /dev/null

start_xvfb "$work" 1280x1024x24

# One start of a program in an empty folder: microseconds until its window is
# shown, then its peak resident memory in kB, half a second later.
start_once() {
  local program=$1 title=$2 dir pid begin shown peak
  dir=$(mktemp -d -p "$work")
  begin=$(date +%s%N)
  (cd "$dir" && exec "$program") > /dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$title" > /dev/null 2>&1; do
    if ! kill -0 "$pid" 2> /dev/null || (( $(date +%s%N) - begin > 30000000000 )); then
      echo "$program showed no window" >&2
      kill "$pid" 2> /dev/null || true
      return 1
    fi
  done
  shown=$(date +%s%N)
  sleep 0.5
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2> /dev/null || true
  echo "$(( (shown - begin) / 1000 )),$peak"
}

# The program and the floor in turn, so that both see the same load.
: > "$work/starts.csv"
if [ -x "$build/tolvanix" ]; then
  for _ in $(seq "$starts"); do
    program=$(start_once "$build/tolvanix" '^Tolvanix Version')
    floor=$(start_once "$build/bench/tolvanix_floor" '^Tolvanix floor$')
    echo "program,$program" >> "$work/starts.csv"
    echo "floor,$floor" >> "$work/starts.csv"
  done
fi

awk -v cores="$(nproc)" -v repetitions="$repetitions" -v starts="$starts" -f "$here/bench/table.awk" \
  "$work/names" "$work/engine.csv" "$work/starts.csv"
