#!/usr/bin/env bash
# End-to-end test of Copy Total and the tape, by keyboard only, on a private
# X server with a window manager: three calculations settle (Enter, leaving
# the box, two seconds without typing), Copy Total puts a plain number on
# the clipboard that pasted into Amount is that amount again, and the tape
# window's Ctrl+C gives every line, tab-separated under a header line.
# Usage: tape.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

printf '[SalesTax]\nRate=6\n' >"$work/config/quillo/QUILLO.INI"

start_quillo "$program"
xdotool windowactivate --sync "$main"

clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }
tape_title='^Quillo:  Tape$'
tape_shown() { xdotool search --onlyvisible --name "$tape_title" >/dev/null 2>&1; }
tape_hidden() { ! tape_shown; }
# Chooses the menu's command number $1 from the keyboard (1 is Stay-on-Top).
menu_command() {
  xdotool key Menu
  sleep 0.3
  local keys=()
  for ((i = 0; i < $1; i++)); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
}

# The focus starts in Amount with its text selected; the stored rate is 6.
# Settled by Enter in Tax Rate:
xdotool type --delay 20 1000
xdotool key Return Return
# by leaving Tax Rate:
xdotool type --delay 20 100
xdotool key Tab Tab
# by two seconds without typing:
xdotool type --delay 20 19.99
xdotool key Return
sleep 2.5

# Copy Total, the seventh command: the plain total of 19.99 at 6 %.
menu_command 7
wait_for 5 clipboard_is 21.19 || fail "Copy Total gave '$(clipboard)', not 21.19"
# Pasted into Amount, it is the amount of the next calculation.
xdotool key shift+Tab ctrl+a ctrl+v Tab Return

# The tape, the eighth command; Ctrl+C in its list copies every line.
menu_command 8
wait_for 10 tape_shown || fail "the eighth menu command showed no tape window"
tape=$(xdotool search --onlyvisible --name "$tape_title" | head -n 1)
xdotool windowactivate --sync "$tape"
xdotool key ctrl+c
tab=$'\t'
time_pattern='[0-9]{1,2}:[0-9]{2}( [ap]m)?'
expected_lines=(
  "Amount${tab}Rate${tab}Tax${tab}Total${tab}Time${tab}From Total"
  "1000${tab}6${tab}60.00${tab}1,060.00${tab}TIME${tab}"
  "100${tab}6${tab}6.00${tab}106.00${tab}TIME${tab}"
  "19.99${tab}6${tab}1.20${tab}21.19${tab}TIME${tab}"
  "21.19${tab}6${tab}1.28${tab}22.47${tab}TIME${tab}"
)
tape_copied() {
  local copied
  copied=$(clipboard | sed -E "s/$time_pattern/TIME/")
  [[ $copied == "$(printf '%s\n' "${expected_lines[@]}")" ]]
}
wait_for 5 tape_copied || fail "the tape's Ctrl+C gave"$'\n'"$(clipboard)"

# Escape closes the tape window; the calculator goes on.
xdotool key Escape
wait_for 5 tape_hidden || fail "Escape did not close the tape window"

close_and_expect_clean_exit "$main" "$quillo"
echo "PASS"
