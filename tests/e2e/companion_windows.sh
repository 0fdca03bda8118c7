#!/usr/bin/env bash
# End-to-end test of the companion windows on a private X server with a
# window manager, with the program's clock on 31 December 9999:
# - the Calendar and About commands bring their window back, in front and
#   active, after the window manager minimised it;
# - the calendar goes back to today when the user turns to it from the
#   calculator, but keeps its date when the error box of a failed step past
#   the last date closes, and when the user comes back from another program.
# Usage: companion_windows.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

# The clock runs on from 10:00, so the date stays; timers keep the real one.
start_quillo env FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f '@9999-12-31 10:00:00' "$program"

active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
# Runs the pop-up menu's command number $1 (1 is Stay-on-Top), opening the menu
# at the calculator's top-left corner, which the calendar window does not cover.
menu_command() {
  xdotool windowactivate "$main"
  wait_for 5 active "$main" || fail "the calculator window did not become active"
  sleep 0.3
  choose_menu_command "$main" 4 4 "$1"
}
minimised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
not_minimised() { ! minimised "$1"; }
# Window $1, minimised before its command ran, is back on the screen and
# active; $2 names it.
expect_brought_back() {
  wait_for 5 not_minimised "$1" || fail "$2 stayed minimised"
  wait_for 5 active "$1" || fail "$2 is not the active window"
  xwininfo -id "$1" | grep -q 'Map State: IsViewable' || fail "$2 is not on the screen"
}

menu_command 2
wait_for 10 window_shown Calendar || fail "the Calendar command showed no window"
calendar=$(window_named Calendar)
wait_for 5 active "$calendar" || fail "the calendar window is not active when shown"

# openbox minimises the calendar's parent, the calculator, with it, and
# brings both back when the calculator is activated for the menu.
xdotool windowminimize --sync "$calendar"
wait_for 5 minimised "$calendar" || fail "the window manager did not minimise the calendar"
menu_command 2
expect_brought_back "$calendar" "the calendar window"

# The About box, closed while minimised, opens normally the next time.
menu_command 3
wait_for 10 window_shown '^About$' || fail "the About command showed no box"
about=$(window_named '^About$')
xdotool windowminimize --sync "$about"
wait_for 5 minimised "$about" || fail "the window manager did not minimise the About box"
wmctrl -ic "$about"
about_gone() { ! window_shown '^About$'; }
wait_for 10 about_gone || fail "the minimised About box did not close"
menu_command 3
wait_for 10 window_shown '^About$' || fail "the About command showed no box the second time"
expect_brought_back "$(window_named '^About$')" "the About box"
xdotool key Return
wait_for 10 about_gone || fail "Enter did not close the About box"

# What the calendar shows of its date: the short date panel.
date_panel() { import -silent -window "$calendar" -crop 99x27+54+234 +repage "$work/$1.png"; }
same_date() {
  local differ
  differ=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1) || true
  [[ $differ == 0 ]]
}

# Turning to the calendar from the calculator shows today, 12/31/99.
menu_command 2
wait_for 5 active "$calendar" || fail "the Calendar command did not activate the calendar"
sleep 0.3
date_panel today
# The grid has the focus: Left picks 30 December; the up half of the month
# spin button then fails past 9999 with the error box over the calendar.
xdotool key Left
sleep 0.3
date_panel picked
same_date today picked && fail "Left did not pick another day"
xdotool mousemove --window "$calendar" 188 35 click 1
two_quillo_windows() { [[ $(xdotool search --onlyvisible --name '^Quillo$' | wc -l) == 2 ]]; }
wait_for 10 two_quillo_windows || fail "stepping past 9999 showed no error box"
xdotool key Return
one_quillo_window() { [[ $(xdotool search --onlyvisible --name '^Quillo$' | wc -l) == 1 ]]; }
wait_for 10 one_quillo_window || fail "Enter did not close the error box"
wait_for 5 active "$calendar" || fail "the calendar is not active after the error box"
sleep 0.3
date_panel after_error
same_date picked after_error || fail "the calendar changed its date when the error box closed"

# Another program and back: the date stays.
xmessage -name other 'another program' >"$work/xmessage.log" 2>&1 &
pids+=($!)
other=$(timeout 10 xdotool search --sync --onlyvisible --name '^other$' | head -n 1) ||
  fail "xmessage showed no window"
xdotool windowactivate --sync "$other"
xdotool windowactivate --sync "$calendar"
sleep 0.3
date_panel after_other
same_date picked after_other || fail "the calendar changed its date on coming back from another program"

# From the calculator to the calendar: today again.
xdotool windowactivate --sync "$main"
xdotool windowactivate --sync "$calendar"
sleep 0.3
date_panel from_calculator
same_date today from_calculator || fail "the calendar did not go back to today from the calculator"

close_and_expect_clean_exit "$main" "$quillo"
echo "PASS"
