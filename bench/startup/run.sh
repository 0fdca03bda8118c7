#!/usr/bin/env bash
# Start-up benchmark: time from exec to the calculator window being mapped,
# and memory 1.5 s later, for Quillo and for a bare Qt window of the same size
# (bare_qt_window), measured in interleaved rounds on a private X server with
# a window manager. Prints min/median/max of each figure and the ratios.
# QUILLO_BASELINE names another quillo executable (an older build) to measure
# in the same rounds, for a before-and-after comparison.
#
#   bench/startup/run.sh [ROUNDS]      (default 20, after one warm-up round)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-20}
build=${QUILLO_BUILD_DIR:-build}

cmake --build "$build" --target quillo mapwatch bare_qt_window >/dev/null

source bench/startup/xsession.sh

mapwatch="$build/bench/startup/mapwatch"
# name, window title, program; the bare window comes last.
names=(Quillo) titles=(Quillo) programs=("$build/app/quillo")
if [[ -n ${QUILLO_BASELINE:-} ]]; then
  names+=(baseline) titles+=(Quillo) programs+=("$QUILLO_BASELINE")
fi
names+=("bare Qt") titles+=(Bare) programs+=("$build/bench/startup/bare_qt_window")

measure() {  # measure TITLE PROGRAM -> "map_ms rss_kb pss_kb"
  rm -rf "$XDG_CONFIG_HOME"
  "$mapwatch" "$@" | sed -E 's/[a-z_]+=//g'
}

for ((i = -1; i < rounds; ++i)); do
  for p in "${!programs[@]}"; do
    if ((i < 0)); then
      measure "${titles[p]}" "${programs[p]}" >/dev/null
    else
      measure "${titles[p]}" "${programs[p]}" >>"$work/figures.$p"
    fi
  done
done

stats() {  # stats FILE COLUMN [DECIMALS] -> "min median max"
  cut -d' ' -f"$2" "$1" | sort -g | awk -v d="${3:-1}" '{ v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
          f = "%." d "f"; printf f " " f " " f, v[1], m, v[NR] }'
}

# The ratios of a round's two figures, one per line: measured moments apart,
# they share the machine's momentary load, which the medians of the figures
# over all rounds do not.
round_ratios() {  # round_ratios FILE BARE_FILE COLUMN
  paste -d' ' <(cut -d' ' -f"$3" "$1") <(cut -d' ' -f"$3" "$2") | awk '{ printf "%.4f\n", $1 / $2 }'
}

printf '%d interleaved rounds after a warm-up, Xvfb + openbox + session bus\n' "$rounds"
printf '%-24s %10s %10s %10s   %-18s %s\n' figure min median max "median / bare Qt's" \
  "median of round ratios"
figures=("" "map (ms)" "RSS (KiB)" "PSS (KiB)")
bare=$((${#programs[@]} - 1))
for column in 1 2 3; do
  read -r _ bmed _ <<<"$(stats "$work/figures.$bare" "$column")"
  for p in "${!programs[@]}"; do
    read -r min med max <<<"$(stats "$work/figures.$p" "$column")"
    ratio=$(awk -v m="$med" -v b="$bmed" 'BEGIN { printf "%.3f", m / b }')
    round_ratios "$work/figures.$p" "$work/figures.$bare" "$column" >"$work/ratios"
    read -r _ round_ratio _ <<<"$(stats "$work/ratios" 1 3)"
    ((p == bare)) && ratio="" round_ratio=""
    printf '%-24s %10s %10s %10s   %-18s %s\n' "${names[p]} ${figures[column]}" "$min" "$med" "$max" \
      "$ratio" "$round_ratio"
  done
done
