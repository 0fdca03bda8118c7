#!/usr/bin/env bash
# End-to-end test of the program under an X session manager (session_manager,
# speaking XSMP), on a private X server with a window manager: a checkpoint
# writes the rate typed meanwhile to the profile and leaves the program
# running; a logout writes it again and ends the program with exit code 0.
# Usage: session_end.sh path/to/quillo path/to/session_manager
set -euo pipefail

program=$1
manager=$2
source "$(dirname "$0")/xsession.sh"

profile=$work/config/quillo/QUILLO.INI
printf '; kept by hand\n[Other]\nKeep=me\n' >"$profile"

mkfifo "$work/manager.in"
"$manager" <"$work/manager.in" >"$work/manager.log" 2>&1 &
pids+=($!)
exec 3>"$work/manager.in"
wait_for 10 grep -q '^SESSION_MANAGER=' "$work/manager.log" || fail "the session manager did not start"
SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$work/manager.log")
export SESSION_MANAGER

saves() { grep -c '^save-done$' "$work/manager.log" || true; }
saves_reach() { (($(saves) >= $1)); }

start_quillo "$program"
wait_for 10 grep -q '^registered$' "$work/manager.log" || fail "the program did not register with the session manager"
wait_for 10 saves_reach 1 || fail "the program did not answer the first save"

has_rate() { grep -qxF "Rate=$1" "$profile" && grep -qxF 'Keep=me' "$profile"; }

xdotool windowactivate --sync "$main"
xdotool key Tab ctrl+a
xdotool type --delay 20 6.5
echo save >&3
wait_for 10 saves_reach 2 || fail "the program did not answer the checkpoint"
wait_for 5 has_rate 6.5 || fail "the checkpoint did not save the rate:$(printf '\n'; cat "$profile")"
sleep 0.3
exited "$quillo" && fail "the checkpoint ended the program"

xdotool windowactivate --sync "$main"
xdotool key ctrl+a
xdotool type --delay 20 7.25
echo logout >&3
wait_for 10 exited "$quillo" || fail "the program did not end at the logout"
status=0
wait "$quillo" || status=$?
[[ $status == 0 ]] || fail "exit code $status at the logout"
has_rate 7.25 || fail "the logout did not save the rate:$(printf '\n'; cat "$profile")"
exec 3>&-
echo "PASS"
