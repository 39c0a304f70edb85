#!/usr/bin/env bash
# Runs Tolvanix in an X server of its own as a user does: types an
# expression, calculates it with Ctrl+Right, reads the line back and closes
# the program through its confirmation; starts it again to find the settings
# and the last session kept; runs the numerical commands by their keys,
# answers their dialogs by typing and reads the result lines back.
# Usage: main_road.sh PATH_TO_TOLVANIX
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$here/tools/xvfb.sh"

program=$(realpath "$1")
wait_seconds=20
main_title='Tolvanix Version 0.1a - Freeware Calculator'

work=$(mktemp -d)
program_pid=

cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid" 2>/dev/null || true
  fi
  stop_xvfb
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

# Focuses the window with this title and presses its focused button.
press_focused_button_of() {
  local window
  window=$(window_titled "$1") || fail "$2 did not show"
  [ -n "$window" ] || fail "$2 did not show"
  focus_window "$window"
  xdotool key space
}

close_with_ok() {
  xdotool key F3
  # The focus starts on OK, the first button.
  press_focused_button_of "Closing program" "the close confirmation"
  wait_until "the program to end" program_has_ended
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

program_has_ended() {
  ! kill -0 "$program_pid"
}

separator='|_______________________________________________________'

# Replaces the whole text of the edit window by the typed lines.
replace_text() {
  focus_window "$main_window"
  xdotool key ctrl+a
  xdotool type --delay 30 -- "$1"
  local line
  for line in "${@:2}"; do
    xdotool key Return
    xdotool type --delay 30 -- "$line"
  done
}

whole_text_is() {
  xdotool key ctrl+a
  [ "$(xclip -o -selection primary)" = "$1" ]
}

# Waits for the whole text, selecting it anew each time it looks.
expect_whole_text() {
  focus_window "$main_window"
  wait_until "the result lines" whole_text_is "$1"
}

window_is_gone() {
  ! xwininfo -id "$1" | grep -q IsViewable
}

# Answers the dialog with this title: the words Tab and Return press those
# keys, every other word is typed.
answer_dialog() {
  local dialog
  dialog=$(window_titled "$(printf '%s' "$1" | sed 's/[][().*^$+?{}|\\]/\\&/g')") \
    || fail "the dialog \"$1\" did not show"
  [ -n "$dialog" ] || fail "the dialog \"$1\" did not show"
  focus_window "$dialog"
  local word
  for word in "${@:2}"; do
    case $word in
    Tab | Return) xdotool key "$word" ;;
    *) xdotool type --delay 30 -- "$word" ;;
    esac
  done
  wait_until "the dialog \"$1\" to close" window_is_gone "$dialog"
}

integrate() {
  replace_text "x^2"
  xdotool key ctrl+i
  answer_dialog "Integration (Simpsons method)" 0 Tab 1 Return
  expect_whole_text "x^2
| Integration of function above with the input values: x1=0, x2=1, fractional accuracy=1e-05 give
| Integral=0.333333333333333, accuracy=0
$separator
 "
}

find_zero() {
  replace_text "x^2-2"
  xdotool key ctrl+z
  answer_dialog "Zero Find (Secant method)" 1 Tab 2 Return
  expect_whole_text "x^2-2 = 0
| A solution of the function above with the input values:  x1=1, x2=2, desired accuracy=1e-05 is
| x=1.41421356205732, y=-8.93145557512298e-10
$separator
 "
}

statistic() {
  replace_text "1,2,3,4,5"
  xdotool key ctrl+Left
  expect_whole_text "1,2,3,4,5
| Meanvalue=3
| Standard deviation = 1.58113883008419
| Minvalue=1, maxvalue=5
| Number of values = 5
| Medianvalue = 3
$separator
 "
}

solve_ode() {
  replace_text "{" "y2" "-y1" "}"
  xdotool key ctrl+o
  answer_dialog "Initialization of Y-values" 1 Return
  answer_dialog "Initialization of Y-values" Return
  answer_dialog "ODE solving (Runge Kutta)" Tab 1 Return
  expect_whole_text "{
y2
-y1
}
| Integration started at x=0, ended at x=1
| Initial value for y1= 1, Final value for y1= 0.540301828309477
| Initial value for y2= 0, Final value for y2= -0.841471597138259
| Number of loops in Runge-Kutta routine was 20
| Desired accuracy was 1e-05
$separator
 "
}

# The first start shows the About box over the main window; its button closes it.
close_about_box() {
  press_focused_button_of "About Tolvanix" "the About box"
  wait_until "the About box to close" about_box_is_gone
  focus_window "$main_window"
}

about_box_is_gone() {
  [ -z "$(xdotool search --onlyvisible --name '^About Tolvanix$')" ]
}

# A start posts its About box before it reads any input: call this once the
# program has answered a key, and a box of this start would be on the screen.
expect_no_about_box() {
  about_box_is_gone || fail "an About box opened although the settings were kept"
}

# Prints the ids of the program's pop-up windows on the screen: its menus,
# for the pointer stays off the tool bar, where a fly text would pop up.
shown_menus() {
  local window
  for window in $(xdotool search --onlyvisible --class '^tolvanix$'); do
    if [[ $(xwininfo -id "$window") == *"Override Redirect State: yes"* ]]; then
      echo "$window"
    fi
  done
}

menu_is_shown() {
  [ -n "$(shown_menus)" ]
}

no_menu_is_shown() {
  [ -z "$(shown_menus)" ]
}

# Configuration menu (Alt+n), then the item's mnemonic once the menu shows.
configuration_item() {
  xdotool key alt+n
  wait_until "the Configuration menu" menu_is_shown
  xdotool key "$1"
  wait_until "the Configuration menu to close" no_menu_is_shown
}

# QSettings keeps the bytes of a value as @ByteArray(...) in TOLVANIX.INI.
expect_stored() {
  grep -qxF "$1=@ByteArray($2)" "$work/TOLVANIX.INI" || fail "TOLVANIX.INI does not hold $1 as $2"
}

step "start an X server"
start_xvfb "$work" 1024x768x24 || fail "the X server did not start"
# The pointer stays in a corner, off the program's windows.
xdotool mousemove 1023 767
step "start Tolvanix in an empty directory"
start_program
step "close the About box of the first start"
close_about_box
step "calculate 2+3 with Ctrl+Right"
calculate "2+3"
expect_line_above "2+3 = 5"
step "close with F3 and OK"
close_with_ok
step "the close kept the settings and the text"
[ -s "$work/TOLVANIX.INI" ] || fail "no TOLVANIX.INI was written"
[ "$(od -An -tx1 "$work/LastSess" | tr -d ' \n')" = "322b33203d20350d0a1a" ] || fail "LastSess does not hold 2+3 = 5"
step "use radians and put the tool bar right, close with OK"
start_program
configuration_item i
expect_no_about_box
configuration_item r
close_with_ok
expect_stored Uses360DegSystem '\0\0\0\0'
expect_stored ToolBarLocation '\x3'
step "start again: no About box; F4 loads the text of the first run"
start_program
xdotool key F4
expect_line_above "2+3 = 5"
expect_no_about_box
step "radians are restored"
calculate "sin(pidiv2)"
expect_line_above "sin(pidiv2) = 1"
step "integrate x^2 from 0 to 1 with Ctrl+i"
integrate
step "find the zero of x^2-2 between 1 and 2 with Ctrl+z"
find_zero
step "the statistics of 1,2,3,4,5 with Ctrl+Left"
statistic
step "solve y1' = y2, y2' = -y1 from 0 to 1 with Ctrl+o"
solve_ode
step "close with OK: the tool bar stood right during the run"
close_with_ok
expect_stored ToolBarLocation '\x3'
