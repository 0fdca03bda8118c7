#!/usr/bin/env bash
# End-to-end test: the Amount from Total window's caption fits openbox's
# title bar whole in every language, never shortened with "…". openbox draws
# the caption centred; the width of its pure white pixels (the active
# caption's colour in the default theme) is compared with that of the same
# caption on a window wide enough for any caption.
# Usage: caption_fits.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

# The width in pixels of the caption drawn on window $1's title bar.
caption_width() {
  local frame x y width
  read -r -a frame < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  width=$(xwininfo -id "$1" | awk '/Width/ {print $2}')
  import -silent -window root "$work/screen.png"
  convert "$work/screen.png" \
    -crop "$((width + frame[0] + frame[1]))x$((frame[2]))+$((x - frame[0]))+$((y - frame[2]))" \
    +repage -fill black +opaque white -trim -format '%w' info:
}
# Activates window $1 with the pointer away from every title bar, whose
# buttons turn white under it.
activate() {
  xdotool mousemove 1000 750
  xdotool windowactivate --sync "$1"
  sleep 0.3
}

for language in C de_DE fr_FR es_ES; do
  start_quillo env LC_ALL= LC_MESSAGES= LANG="$language.UTF-8" LANGUAGE= "$program"
  choose_menu_command "$main" 4 4 5
  wait_for 10 window_shown 'Quillo.*:  ' || fail "Amount from Total showed no window ($language)"
  window=$(xdotool search --onlyvisible --name 'Quillo.*:  ' | head -n 1)
  caption=$(xdotool getwindowname "$window")

  xmessage -name wide -title "$caption" "$(printf '%0200d' 0)" >"$work/xmessage.log" 2>&1 &
  xmessage=$!
  pids+=("$xmessage")
  wide=$(timeout 10 xdotool search --sync --onlyvisible --classname '^wide$' | head -n 1) ||
    fail "xmessage showed no window"
  activate "$wide"
  whole=$(caption_width "$wide")
  activate "$window"
  shown_width=$(caption_width "$window")
  [[ $shown_width == "$whole" ]] ||
    fail "'$caption' is cut: $shown_width of its $whole pixels show"
  echo "$language '$caption': $whole pixels"
  kill "$xmessage"
  close_and_expect_clean_exit "$main" "$quillo"
done
echo "PASS"
