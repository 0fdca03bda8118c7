#!/usr/bin/env bash
# End-to-end test of the program ended from outside, on a private X server
# with a window manager: SIGTERM, SIGHUP and SIGINT (a logout, a closed
# terminal, Ctrl+C) close the calculator window as the user's Close would, so
# the rate typed meanwhile is in the profile and the exit code is 0; also
# while the modal About box is open, and under a burst of signals. A signal
# ignored at start (nohup) stays ignored.
# Usage: ending_signals.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

profile=$work/config/quillo/QUILLO.INI

# Starts the program (through env, which sets the dispositions given) with a
# profile of another's keys and types rate $1 into the Tax Rate box; sets
# quillo and main.
start_with_rate() {
  local rate=$1
  shift
  printf '; kept by hand\n[Other]\nKeep=me\n' >"$profile"
  # A job started with & in a script ignores SIGINT; a desktop's launcher
  # gives the default, as --default-signal does.
  start_quillo env --default-signal=INT "$@" "$program"
  xdotool windowactivate --sync "$main"
  xdotool key Tab ctrl+a
  xdotool type --delay 20 "$rate"
}

expect_saved_and_exit_0() {  # expect_saved_and_exit_0 RATE WHAT
  local status=0
  wait_for 10 exited "$quillo" || fail "$2: the program did not end"
  wait "$quillo" || status=$?
  [[ $status == 0 ]] || fail "$2: exit code $status"
  for line in '; kept by hand' '[Other]' 'Keep=me' '[SalesTax]' "Rate=$1"; do
    grep -qxF -- "$line" "$profile" || fail "$2: profile lacks '$line':$(printf '\n'; cat "$profile")"
  done
  [[ $(ls -A "$work/config/quillo") == QUILLO.INI ]] || fail "$2: left $(ls -A "$work/config/quillo")"
}

for signal in TERM HUP INT; do
  start_with_rate 6.5
  kill -s "$signal" "$quillo"
  expect_saved_and_exit_0 6.5 "SIG$signal"
done

# The About box runs an event loop of its own.
start_with_rate 7.25
choose_menu_command "$main" 80 108 3
wait_for 10 window_shown '^About$' || fail "the About command showed no window"
kill -s TERM "$quillo"
expect_saved_and_exit_0 7.25 "SIGTERM with the About box open"

start_with_rate 8.5
for _ in {1..200}; do kill -s TERM "$quillo" 2>/dev/null || break; done
expect_saved_and_exit_0 8.5 "a burst of SIGTERM"

start_with_rate 9.75 --ignore-signal=HUP
kill -s HUP "$quillo"
sleep 0.5
exited "$quillo" && fail "an ignored SIGHUP ended the program"
kill -s TERM "$quillo"
expect_saved_and_exit_0 9.75 "SIGTERM after an ignored SIGHUP"
echo "PASS"
