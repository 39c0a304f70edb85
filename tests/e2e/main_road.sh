#!/usr/bin/env bash
# Runs Tolvanix in an X server of its own as a user does: types an
# expression, calculates it with Ctrl+Right, reads the line back and closes
# the program through its confirmation.
# Usage: main_road.sh PATH_TO_TOLVANIX
set -euo pipefail

program=$(realpath "$1")
wait_seconds=20
main_title='Tolvanix Version 0.1a - Freeware Calculator'

work=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  exit 1
}

step() { echo "-- $*"; }

# Retries the command until it succeeds or the wait is over.
wait_until() {
  local what=$1
  shift
  local deadline=$((SECONDS + wait_seconds))
  until "$@" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out waiting for $what"
    sleep 0.1
  done
}

start_x_server() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_until "the X server" test -s "$work/display"
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# Prints the id of the visible window with this exact title once it shows.
window_titled() {
  timeout "$wait_seconds" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# No window manager runs here to give a window the keyboard focus when it
# shows; this does what it would.
focus_window() {
  xdotool windowfocus --sync "$1"
}

start_program() {
  cd "$work"
  "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  main_window=$(window_titled "$main_title") || fail "the main window did not show"
  [ -n "$main_window" ] || fail "the main window did not show"
  focus_window "$main_window"
}

primary_selection_is() {
  [ "$(xclip -o -selection primary)" = "$1" ]
}

# Selects the line above the cursor and checks its text.
expect_line_above() {
  xdotool key Up Home shift+End
  wait_until "the line \"$1\"" primary_selection_is "$1"
  xdotool key Down
}

calculate() {
  xdotool type --delay 30 "$1"
  xdotool key ctrl+Right
}

close_with_ok() {
  xdotool key F3
  local dialog
  dialog=$(window_titled "Closing program") || fail "the close confirmation did not show"
  [ -n "$dialog" ] || fail "the close confirmation did not show"
  focus_window "$dialog"
  # The focus starts on OK, the first button.
  xdotool key space
  wait_until "the program to end" program_has_ended
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

program_has_ended() {
  ! kill -0 "$program_pid"
}

step "start an X server"
start_x_server
step "start Tolvanix in an empty directory"
start_program
step "calculate 2+3 with Ctrl+Right"
calculate "2+3"
expect_line_above "2+3 = 5"
step "close with F3 and OK"
close_with_ok
