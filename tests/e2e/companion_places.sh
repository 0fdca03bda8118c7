#!/usr/bin/env bash
# End-to-end test on a private X server with a window manager, on a
# 1024 x 768 screen with the calculator at its designed place: the tape,
# Amount from Total and the Rates window, opened one after another, each open
# in view and none covering the calculator or another.
# Usage: companion_places.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

start_quillo "$program"

# The frame of window $1 on the screen: left top right bottom, the edges
# inside, the window manager's frame included.
frame() {
  local X Y WIDTH HEIGHT extents
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"${extents:-0,0,0,0}"
  echo "$((X - left)) $((Y - top)) $((X + WIDTH + right - 1)) $((Y + HEIGHT + bottom - 1))"
}
# Whether frames $1 and $2 ("left top right bottom") share a pixel.
overlap() {
  local a b
  read -ra a <<<"$1"
  read -ra b <<<"$2"
  ((a[0] <= b[2] && b[0] <= a[2] && a[1] <= b[3] && b[1] <= a[3]))
}
# Opens the window of the pop-up menu's command, keys "$2", and waits for
# the window named $1.
open_companion() {
  xdotool windowactivate --sync "$main"
  sleep 0.3
  xdotool mousemove --window "$main" 4 4 click 3
  sleep 0.3
  # shellcheck disable=SC2086 # the keys are words
  xdotool key $2
  wait_for 10 window_shown "$1" || fail "no window \"$1\" after the keys $2"
}

open_companion 'Quillo:  Tape' "$(printf 'Down %.0s' {1..8}) Return"
open_companion 'Quillo:  Amount from Total' "$(printf 'Down %.0s' {1..5}) Return"
open_companion 'Quillo:  Rates' "$(printf 'Down %.0s' {1..9}) Right Return"
sleep 0.5

names=(Quillo 'Quillo:  Tape' 'Quillo:  Amount from Total' 'Quillo:  Rates')
frames=()
for name in "${names[@]}"; do
  frames+=("$(frame "$(window_named "^$name\$")")")
done
for ((i = 0; i < ${#names[@]}; i++)); do
  read -ra f <<<"${frames[i]}"
  ((f[0] >= 0 && f[1] >= 0 && f[2] < 1024 && f[3] < 768)) ||
    fail "${names[i]} at ${frames[i]}, not wholly on the 1024 x 768 screen"
  for ((j = 0; j < i; j++)); do
    ! overlap "${frames[i]}" "${frames[j]}" ||
      fail "${names[i]} at ${frames[i]} covers ${names[j]} at ${frames[j]}"
  done
done
