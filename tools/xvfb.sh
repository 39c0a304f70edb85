# Sourced by the scripts that need an X server of their own.
# start_xvfb DIR SCREEN starts Xvfb with that screen (such as 1024x768x24),
# waits until it takes clients and exports DISPLAY; Xvfb's messages go to
# DIR/xvfb.log. stop_xvfb ends it; call it from the script's exit trap.

xvfb_pid=

start_xvfb() {
  local dir=$1 screen=$2 deadline=$((SECONDS + 30))
  : > "$dir/display"
  # Xvfb writes its display number and a line feed once it takes clients.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3> "$dir/display" 2> "$dir/xvfb.log" &
  xvfb_pid=$!
  until [ "$(wc -l < "$dir/display")" -gt 0 ]; do
    if ! kill -0 "$xvfb_pid" 2> /dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      echo "Xvfb did not start" >&2
      tail -n 20 "$dir/xvfb.log" | sed 's/^/  Xvfb: /' >&2
      return 1
    fi
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$dir/display")"
}

stop_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2> /dev/null || true
  wait "$xvfb_pid" 2> /dev/null || true
  xvfb_pid=
}
