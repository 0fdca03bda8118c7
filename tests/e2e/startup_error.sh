#!/usr/bin/env bash
# End-to-end test of an error box raised during start-up, by a stored rate
# that is no number: the box is in front of everything and has the keyboard
# focus, Enter closes it, and start-up goes on to show the calculator window.
# Once with a rate of letters, once with "8.25" read where the decimal
# separator is ","; then SIGTERM while the box is up ends the program in
# order, with exit code 0 and the profile written.
# Usage: startup_error.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

profile=$work/config/quillo/QUILLO.INI
printf '[intl]\nsDecimal=,\n' >"$work/comma.ini"

# "x y width height" of window $1 on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# The mapped windows that bypass the window manager and overlap window $1:
# they stay above every managed window.
unmanaged_windows_over() {
  local id x y w h bx by bw bh
  read -r bx by bw bh < <(geometry "$1")
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
    xwininfo -id "$id" | grep -q 'Override Redirect State: yes' || continue
    read -r x y w h < <(geometry "$id")
    if ((x < bx + bw && bx < x + w && y < by + bh && by < y + h)); then echo "$id"; fi
  done
  return 0
}

client_size() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  echo "${w}x$h"
}

for case in letters comma; do
  if [[ $case == letters ]]; then
    printf '[SalesTax]\nRate=abc\n' >"$profile"
    unset QUILLO_INTL
  else
    printf '[SalesTax]\nRate=8.25\n' >"$profile"
    export QUILLO_INTL=$work/comma.ini
  fi

  "$program" >"$work/quillo.log" 2>&1 &
  quillo=$!
  pids+=("$quillo")

  # The error box has the application title as caption, as the calculator
  # window has, but the calculator window is not shown before it closes.
  box=$(calculator_window) || fail "$case: no window shown"
  [[ $(client_size "$box") != 165x117 ]] || fail "$case: the calculator window came before the error box"
  sleep 0.3
  covering=$(unmanaged_windows_over "$box")
  [[ -z $covering ]] || fail "$case: windows above the error box: $covering"
  box_focused() { [[ $(xdotool getwindowfocus) == "$box" ]]; }
  wait_for 5 box_focused || fail "$case: the error box has no keyboard focus"

  xdotool key Return
  box_closed() { ! xwininfo -id "$box" 2>/dev/null | grep -q 'IsViewable'; }
  wait_for 5 box_closed || fail "$case: Enter did not close the error box"
  calculator_shown() {
    main=$(xdotool search --onlyvisible --name '^Quillo$' | head -n 1) &&
      [[ $(client_size "$main") == 165x117 ]]
  }
  wait_for 10 calculator_shown || fail "$case: no calculator window after the error box"

  close_and_expect_clean_exit "$main" "$quillo"
done

unset QUILLO_INTL
printf '; kept by hand\n[SalesTax]\nRate=abc\n' >"$profile"
"$program" >"$work/quillo.log" 2>&1 &
quillo=$!
pids+=("$quillo")
box=$(calculator_window) || fail "SIGTERM: no error box shown"
[[ $(client_size "$box") != 165x117 ]] || fail "SIGTERM: the calculator window came before the error box"
kill -s TERM "$quillo"
wait_for 10 exited "$quillo" || fail "SIGTERM with the error box up: the program did not end"
status=0
wait "$quillo" || status=$?
[[ $status == 0 ]] || fail "SIGTERM with the error box up: exit code $status"
for line in '; kept by hand' 'Rate=abc' 'Left=447'; do
  grep -qxF -- "$line" "$profile" || fail "SIGTERM with the error box up: profile lacks '$line': $(cat "$profile")"
done
echo "PASS"
