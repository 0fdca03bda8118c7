#!/usr/bin/env bash
# End-to-end smoke test of the real program on a private X server with a
# window manager: types an amount and a rate, opens and closes the calendar
# window, closes the calculator window and checks the profile it wrote.
# Usage: smoke.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

profile=$work/config/quillo/QUILLO.INI
printf '; kept by hand\n[Other]\nKeep=me\n[Position]\nLeft=300\n' >"$profile"

start_quillo "$program"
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
choose_menu_command "$main" 80 108 2
calendar_shown() { xdotool search --onlyvisible --name 'Calendar' >/dev/null 2>&1; }
wait_for 10 calendar_shown || fail "the Calendar command showed no window"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name 'Calendar' | head -n 1)"
xdotool key alt+F4
calendar_hidden() { ! calendar_shown; }
wait_for 10 calendar_hidden || fail "the calendar window did not close"
sleep 0.3
kill -0 "$quillo" 2>/dev/null || fail "closing the calendar window ended the program"

close_and_expect_clean_exit "$main" "$quillo"

for line in '; kept by hand' '[Other]' 'Keep=me' '[Position]' 'Left=300' '[SalesTax]' 'Rate=6.5'; do
  grep -qxF -- "$line" "$profile" || fail "profile lacks '$line':$(printf '\n'; cat "$profile")"
done
echo "PASS"
