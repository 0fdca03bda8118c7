#!/usr/bin/env bash
# End-to-end test of a result too wide for its box, on a real X server: a
# click on the shortened Total selects it whole into the X selection, and
# Ctrl+C copies it whole to the clipboard.
# Usage: long_result.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

printf '[intl]\nsCurrency=$\n' >"$work/intl.ini"
export QUILLO_INTL=$work/intl.ini

start_quillo "$program"
xdotool windowactivate --sync "$main"
xdotool type --delay 20 -- -123456789012
xdotool key Tab
xdotool type --delay 20 8.25
sleep 0.3

# shellcheck disable=SC2016 # a literal $
whole='($133,641,974,105.49)'
# The middle of the Total box.
xdotool mousemove --window "$main" 110 86 click 1
selection_whole() { [[ $(xclip -o -selection primary 2>/dev/null) == "$whole" ]]; }
wait_for 5 selection_whole || fail "X selection: '$(xclip -o -selection primary 2>&1)'"
xdotool key ctrl+c
clipboard_whole() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$whole" ]]; }
wait_for 5 clipboard_whole || fail "clipboard: '$(xclip -o -selection clipboard 2>&1)'"

close_and_expect_clean_exit "$main" "$quillo"
echo "PASS"
