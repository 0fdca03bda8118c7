#!/usr/bin/env bash
# Start-up benchmark: time from exec to the calculator window being mapped,
# and memory 1.5 s later, for Quillo and for a bare Qt window of the same size
# (bare_qt_window), measured in interleaved rounds on a private X server with
# a window manager. Prints min/median/max of each figure and the ratios.
#
#   bench/startup/run.sh [ROUNDS]      (default 20, after one warm-up round)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-20}
build=${QUILLO_BUILD_DIR:-build}

cmake --build "$build" --target quillo mapwatch bare_qt_window >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 100; ++i)); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(<"$work/display")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$HOME"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

quillo=("$build/app/quillo")
bare=("$build/bench/startup/bare_qt_window")
mapwatch="$build/bench/startup/mapwatch"

measure() {  # measure TITLE PROGRAM -> "map_ms rss_kb pss_kb"
  rm -rf "$XDG_CONFIG_HOME"
  "$mapwatch" "$@" | sed -E 's/[a-z_]+=//g'
}

measure Quillo "${quillo[@]}" >/dev/null
measure Bare "${bare[@]}" >/dev/null
for ((i = 0; i < rounds; ++i)); do
  measure Quillo "${quillo[@]}" >>"$work/quillo"
  measure Bare "${bare[@]}" >>"$work/bare"
done

stats() {  # stats FILE COLUMN -> "min median max"
  cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
          printf "%.1f %.1f %.1f", v[1], m, v[NR] }'
}

printf '%d interleaved rounds after a warm-up, Xvfb + openbox\n' "$rounds"
printf '%-22s %10s %10s %10s   %s\n' figure min median max "ratio of medians"
names=("" "map (ms)" "RSS (KiB)" "PSS (KiB)")
for column in 1 2 3; do
  name=${names[column]}
  read -r qmin qmed qmax <<<"$(stats "$work/quillo" "$column")"
  read -r bmin bmed bmax <<<"$(stats "$work/bare" "$column")"
  printf '%-22s %10s %10s %10s\n' "Quillo $name" "$qmin" "$qmed" "$qmax"
  printf '%-22s %10s %10s %10s   %.3f\n' "bare Qt $name" "$bmin" "$bmed" "$bmax" \
    "$(awk -v q="$qmed" -v b="$bmed" 'BEGIN { print q / b }')"
done
