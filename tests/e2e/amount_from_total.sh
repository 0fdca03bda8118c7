#!/usr/bin/env bash
# End-to-end test of the Amount from Total window, by keyboard only, on a
# private X server with a window manager: its menu item opens it in
# front of a top-most calculator, with the calculator's rate; it is not
# modal; Alt+U does nothing while no amount gives the total, and for an
# exact total hides the window and puts the amount into the Amount box.
# Usage: amount_from_total.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

start_quillo "$program"
xdotool windowactivate --sync "$main"

title='^Quillo:  Amount from Total$'
hidden() { ! window_shown "$title"; }
top_most() { xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
# Whether window $1 lies above window $2 in the window manager's stacking.
above() {
  local stacking
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g')
  local upper lower
  upper=$(grep -nx "$(printf '0x%x' "$1")" <<<"$stacking" | cut -d : -f 1)
  lower=$(grep -nx "$(printf '0x%x' "$2")" <<<"$stacking" | cut -d : -f 1)
  [[ -n $upper && -n $lower && $upper -gt $lower ]]
}
clipboard() { xclip -o -selection clipboard 2>/dev/null; }

# Stay-on-Top, the first item; then a rate in the Tax Rate box.
xdotool key Menu
sleep 0.3
xdotool key Down Return
wait_for 5 top_most || fail "Stay-on-Top did not make the calculator top-most"
xdotool key Tab ctrl+a
xdotool type --delay 20 8.25

# Amount from Total, the fifth item of the menu.
xdotool key Menu
sleep 0.3
xdotool key Down Down Down Down Down Return
wait_for 10 window_shown "$title" || fail "the fifth menu item showed no Amount from Total window"
window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
wait_for 5 above "$window" "$main" || fail "the window is not in front of the top-most calculator"

# Not modal: the calculator can be activated while it is shown.
xdotool windowactivate --sync "$main"
window_shown "$title" || fail "activating the calculator hid the window"
xdotool windowactivate --sync "$window"

# The focus is in Total. No amount gives 108.26 at 8.25 %: Use stays disabled.
xdotool key ctrl+a
xdotool type --delay 20 108.26
xdotool key alt+u
sleep 0.5
window_shown "$title" || fail "Alt+U acted without an exact amount"

xdotool key ctrl+a
xdotool type --delay 20 108.25
xdotool key alt+u
wait_for 5 hidden || fail "Alt+U did not hide the window"

# The Amount box holds the amount: Tab from Tax Rate selects it, Ctrl+C copies it.
xdotool windowactivate --sync "$main"
xdotool key Tab ctrl+c
amount_copied() { [[ $(clipboard) == 100.00 ]]; }
wait_for 5 amount_copied || fail "the Amount box holds '$(clipboard)', not 100.00"

close_and_expect_clean_exit "$main" "$quillo"
echo "PASS"
