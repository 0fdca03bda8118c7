#!/usr/bin/env bash
# End-to-end test of the border icons each window declares to window managers
# that honour _MOTIF_WM_HINTS (xfwm4, KWin, Mutter; openbox draws its own
# buttons whatever they say). The fields are flags, functions, decorations:
# - the calculator: a fixed border with the window menu and minimise
#   (decorations border, resize handles, title, menu, minimise; functions
#   move, resize, minimise, close);
# - the calendar: a sizable border with a title and no buttons at all
#   (decorations border, resize handles, title; functions move and resize);
# - the About box: a dialog border with the window menu, no minimise or
#   maximise (decorations border, resize handles, title, menu; functions
#   move, resize, close).
# Usage: window_borders.sh path/to/quillo
set -euo pipefail

source "$(dirname "$0")/xsession.sh"
start_quillo "$1"

gone() { ! window_shown "$1"; }
# Fails unless window $1 ($3 names it) declares the hints $2.
expect_hints() {
  local hints
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS)
  [[ $hints == "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = $2, 0x0, 0x0" ]] ||
    fail "$3 declares $hints, not $2"
}

expect_hints "$main" "0x3, 0x2e, 0x3e" "the calculator"

choose_menu_command "$main" 4 4 2
wait_for 10 window_shown Calendar || fail "the Calendar command showed no window"
expect_hints "$(window_named Calendar)" "0x3, 0x6, 0xe" "the calendar"
xdotool key Escape
wait_for 10 gone Calendar || fail "Escape did not close the calendar"

choose_menu_command "$main" 4 4 3
wait_for 10 window_shown '^About$' || fail "the About command showed no box"
expect_hints "$(window_named '^About$')" "0x3, 0x26, 0x1e" "the About box"
xdotool key Return
wait_for 10 gone '^About$' || fail "Enter did not close the About box"

close_and_expect_clean_exit "$main" "$quillo"
echo "PASS"
