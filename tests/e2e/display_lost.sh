#!/usr/bin/env bash
# End-to-end test of the display going away under the program: with a rate
# typed, the X server is killed. The program ends as Qt's X11 platform ends
# it, with exit code 1 and its one line, but writes its profile first, the
# other keys of the file kept.
# Usage: display_lost.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

profile=$work/config/quillo/QUILLO.INI
printf '; kept by hand\n[Other]\nKeep=me\n' >"$profile"
start_quillo "$program"
xdotool windowactivate --sync "$main"
xdotool key Tab ctrl+a
xdotool type --delay 20 6.5
sleep 0.3

# The X server is the first process the session started.
kill -s KILL "${pids[0]}"
wait_for 10 exited "$quillo" || fail "the program did not end without its display"
status=0
wait "$quillo" || status=$?
[[ $status == 1 ]] || fail "exit code $status"
grep -q 'The X11 connection broke' "$work/quillo.log" || fail "no word of the broken connection"
for line in '; kept by hand' '[Other]' 'Keep=me' '[SalesTax]' 'Rate=6.5'; do
  grep -qxF -- "$line" "$profile" || fail "profile lacks '$line':$(printf '\n'; cat "$profile")"
done
grep -q '^Left=' "$profile" || fail "profile lacks the left edge: $(cat "$profile")"
[[ $(ls -A "$work/config/quillo") == QUILLO.INI ]] || fail "left $(ls -A "$work/config/quillo")"
echo "PASS"
