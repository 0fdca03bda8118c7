#!/usr/bin/env bash
# The window comes back where the user left it, top edge and left edge, on a
# private X server with a window manager: placed at the stored edges, moved,
# closed, and placed again where it was closed.
# Usage: position.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

profile=$work/config/quillo/QUILLO.INI
printf '[Position]\nLeft=300\nTop=400\n' >"$profile"

# The frame's upper-left corner of window $1, "X Y".
frame_corner() {
  local info
  info=$(xwininfo -id "$1")
  local ax ay rx ry
  ax=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  ay=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  rx=$(sed -n 's/.*Relative upper-left X: *//p' <<<"$info")
  ry=$(sed -n 's/.*Relative upper-left Y: *//p' <<<"$info")
  echo "$((ax - rx)) $((ay - ry))"
}

# Starts the program and waits until its frame is at "$1"; sets main, quillo.
start_and_expect_at() {
  start_quillo "$program"
  at_expected() { [[ $(frame_corner "$main") == "$1" ]]; }
  wait_for 5 at_expected "$1" || fail "window frame at $(frame_corner "$main"), not at $1"
}

start_and_expect_at "300 400"
xdotool windowmove --sync "$main" 200 500
moved() { [[ $(frame_corner "$main") != "300 400" ]]; }
wait_for 5 moved || fail "the window did not move"
left_at=$(frame_corner "$main")
close_and_expect_clean_exit "$main" "$quillo"

read -r left top <<<"$left_at"
for line in "Left=$left" "Top=$top"; do
  grep -qxF -- "$line" "$profile" || fail "profile lacks '$line':$(printf '\n'; cat "$profile")"
done
start_and_expect_at "$left_at"
close_and_expect_clean_exit "$main" "$quillo"
echo "PASS"
