#!/usr/bin/env bash
# End-to-end test of the program without a mouse, on a private X server with
# a window manager: the pop-up menu opens with the Menu key and with
# Shift+F10 below the focused box (and stays there, although the X11 platform
# follows a Menu key with a menu request of its own), its commands run from
# the keyboard, Escape and Enter close the companion windows, and a rate typed
# without a mouse is in the profile after the window closes.
# Usage: keyboard.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

profile=$work/config/quillo/QUILLO.INI

start_quillo "$program"
xdotool windowactivate --sync "$main"

# The pop-up menus on the screen: the program's shown windows that the window
# manager does not frame.
menus() {
  local window
  for window in $(xdotool search --onlyvisible --class '^quillo$' 2>/dev/null); do
    if xwininfo -id "$window" | grep -q 'Override Redirect State: yes'; then echo "$window"; fi
  done
}
one_menu() { [[ $(menus | wc -l) == 1 ]]; }
no_menu() { [[ -z $(menus) ]]; }
hidden() { ! window_shown "$1"; }
upper_left() {
  xwininfo -id "$1" | sed -n 's/.*Absolute upper-left [XY]: *//p' | paste -sd ,
}
# The calculator's client area lies at $main; a box's lower-left corner is
# its left edge and its top plus its height of 20.
below_box() {
  local x y
  IFS=, read -r x y <<<"$(upper_left "$main")"
  echo "$((x + $1)),$((y + $2 + 20))"
}

xdotool key Menu
wait_for 5 one_menu || fail "the Menu key opened $(menus | wc -l) menus"
sleep 0.3
[[ $(upper_left "$(menus)") == $(below_box 60 4) ]] ||
  fail "menu at $(upper_left "$(menus)"), not below the Amount box at $(below_box 60 4)"
xdotool key Escape
wait_for 5 no_menu || fail "Escape did not close the menu"

# Shift+F10 in the Tax Rate box, then the Calendar command.
xdotool key Tab shift+F10
wait_for 5 one_menu || fail "Shift+F10 opened $(menus | wc -l) menus"
[[ $(upper_left "$(menus)") == $(below_box 60 28) ]] ||
  fail "menu at $(upper_left "$(menus)"), not below the Tax Rate box at $(below_box 60 28)"
xdotool key Down Down Return
wait_for 10 window_shown Calendar || fail "the Calendar command showed no window"
wait_for 5 no_menu || fail "the menu stayed open after its command"
xdotool key Escape
wait_for 10 hidden Calendar || fail "Escape did not close the calendar window"

# The About command, the third; Enter closes the box.
xdotool windowactivate --sync "$main"
xdotool key Menu
wait_for 5 one_menu || fail "the Menu key opened no menu the second time"
xdotool key Down Down Down Return
wait_for 10 window_shown '^About$' || fail "the About command showed no box"
xdotool key Return
wait_for 10 hidden '^About$' || fail "Enter did not close the About box"

# The focus is back in the Tax Rate box.
xdotool windowactivate --sync "$main"
xdotool key ctrl+a
xdotool type --delay 20 6.5
xdotool key Return
close_and_expect_clean_exit "$main" "$quillo"
grep -qxF 'Rate=6.5' "$profile" || fail "profile lacks 'Rate=6.5':$(printf '\n'; cat "$profile")"
echo "PASS"
