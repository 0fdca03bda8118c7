#!/usr/bin/env bash
# End-to-end test of the user's language with the real program, which finds
# its translations beside it: under LANG=de_DE.UTF-8 with LANGUAGE=fr:de the
# calendar window opens with its French caption; under LANG=C the same
# LANGUAGE is ignored and the caption is English.
# Usage: language.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

# Starts the program with the environment given, opens the calendar window
# from the keyboard menu (its second command) and expects caption $1.
expect_calendar_caption() {
  local caption=$1 quillo main
  shift
  env LC_ALL= LC_MESSAGES= "$@" "$program" >"$work/quillo.log" 2>&1 &
  quillo=$!
  pids+=("$quillo")
  main=$(calculator_window) || fail "no Quillo window ($*)"
  xdotool windowactivate --sync "$main"
  xdotool key Menu
  sleep 0.3
  xdotool key Down Down Return
  wait_for 10 xdotool search --onlyvisible --name "^$caption\$" >/dev/null ||
    fail "no window '$caption' ($*): $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|')"
  xdotool key Escape
  close_and_expect_clean_exit "$main" "$quillo"
}

expect_calendar_caption 'Quillo :  Calendrier' LANG=de_DE.UTF-8 LANGUAGE=fr:de
expect_calendar_caption 'Quillo:  Calendar' LANG=C LANGUAGE=fr:de
echo "language OK"
