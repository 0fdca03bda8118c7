#!/usr/bin/env bash
# End-to-end smoke test of the real program on a private X server with a
# window manager: types an amount and a rate, opens and closes the calendar
# window, closes the calculator window and checks the profile it wrote.
# Usage: smoke.sh path/to/quillo
set -euo pipefail

program=$1
work=$(mktemp -d)
pids=()

# Stops what this script started, newest first, by process id.
stop() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    echo "--- $log" >&2
    cat "$log" >&2
  done
  exit 1
}

# Runs a command every 0.1 s until it succeeds, for at most $1 seconds.
wait_for() {
  local tries=$(($1 * 10))
  shift
  until "$@"; do
    ((--tries > 0)) || return 1
    sleep 0.1
  done
}

mkdir -p "$work/home" "$work/config/quillo" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QUILLO_INTL

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 wm_ready || fail "openbox did not start"

profile=$work/config/quillo/QUILLO.INI
printf '; kept by hand\n[Other]\nKeep=me\n[Position]\nLeft=300\n' >"$profile"

"$program" >"$work/quillo.log" 2>&1 &
quillo=$!
pids+=("$quillo")

main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillo$' | head -n 1) ||
  fail "no Quillo window"
frame_left() {
  local info
  info=$(xwininfo -id "$main")
  local absolute relative
  absolute=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  relative=$(sed -n 's/.*Relative upper-left X: *//p' <<<"$info")
  echo $((absolute - relative))
}
at_stored_left() { [[ $(frame_left) == 300 ]]; }
wait_for 5 at_stored_left || fail "window frame at x=$(frame_left), not at the stored 300"

xdotool windowactivate --sync "$main"
xdotool type --delay 20 100
xdotool key Tab
xdotool type --delay 20 6.5
xdotool key Return

# The calendar window, from the pop-up menu, closes without ending the program.
xdotool mousemove --window "$main" 80 108 click 3
sleep 0.3
xdotool key Down Down Return
calendar_shown() { xdotool search --onlyvisible --name 'Calendar' >/dev/null 2>&1; }
wait_for 10 calendar_shown || fail "the Calendar command showed no window"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name 'Calendar' | head -n 1)"
xdotool key alt+F4
calendar_hidden() { ! calendar_shown; }
wait_for 10 calendar_hidden || fail "the calendar window did not close"
sleep 0.3
kill -0 "$quillo" 2>/dev/null || fail "closing the calendar window ended the program"

xdotool windowactivate --sync "$main"
xdotool key alt+F4
exited() { [[ ! -e /proc/$quillo ]] || [[ $(cut -d ' ' -f 3 "/proc/$quillo/stat") == Z ]]; }
wait_for 10 exited || fail "the program did not end when its window closed"
status=0
wait "$quillo" || status=$?
[[ $status == 0 ]] || fail "exit code $status"

for line in '; kept by hand' '[Other]' 'Keep=me' '[Position]' 'Left=300' '[SalesTax]' 'Rate=6.5'; do
  grep -qxF -- "$line" "$profile" || fail "profile lacks '$line':$(printf '\n'; cat "$profile")"
done
echo "PASS"
