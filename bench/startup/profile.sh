#!/usr/bin/env bash
# Where Quillo's start-up spends processor time: samples ROUNDS starts with
# perf on a private X server with a window manager and prints, per start, the
# milliseconds spent in each call that main and RunQuillo make (the steps of
# start-up), the event loop included up to the end of each run. Complements
# run.sh, which measures wall time to the mapped window; waits for the X
# server and the window manager show there, not here.
#
#   bench/startup/profile.sh [ROUNDS]      (default 10; needs perf)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-10}
build=${QUILLO_BUILD_DIR:-build}
frequency=20000
run_ms=600

command -v perf >/dev/null || { echo "profile.sh needs perf" >&2; exit 1; }
cmake --build "$build" --target quillo >/dev/null

source bench/startup/xsession.sh

for ((i = 0; i <= rounds; ++i)); do
  rm -rf "$XDG_CONFIG_HOME"
  timeout -s TERM "$(awk -v ms="$run_ms" 'BEGIN { print ms / 1000 }')" \
    perf record -q -F "$frequency" --call-graph dwarf,32768 -o "$work/perf.data" \
    "$build/app/quillo" >/dev/null 2>&1 || true
  # The first start warms the caches and is not counted.
  ((i > 0)) && perf script -F +pid -i "$work/perf.data" 2>/dev/null >>"$work/samples"
  echo >>"$work/samples"
done

# perf script prints each sample as a header line ("quillo PID/TID ...") and
# its frames, innermost first, then an empty line. A sample of the main
# thread (TID = PID) counts for the frame that main or RunQuillo called; one
# below RunQuillo wins over one below main. Other threads are named by what
# they run: the font configuration's load, or Qt's and the libraries' own.
awk -v per_sample_ms="$(awk -v f="$frequency" -v r="$rounds" 'BEGIN { print 1000 / f / r }')" '
  function flush() {
    if (n > 0) {
      step = ""
      if (!main_thread) {
        step = "other threads"
        for (i = 1; i <= n; ++i) if (frame[i] ~ /LoadFontConfiguration/) step = "font-configuration thread"
      } else {
        for (i = 2; i <= n; ++i) {
          if (frame[i] == "quillo::RunQuillo") { step = "RunQuillo > " frame[i - 1]; break }
          if (frame[i] == "main" && step == "") step = "main > " frame[i - 1]
        }
        if (step == "") step = "outside main: loading, static set-up, exit"
      }
      ms[step] += per_sample_ms
      total += per_sample_ms
    }
    n = 0
  }
  /^$/ { flush(); next }
  /^[^ \t]/ {
    flush()
    split($2, ids, "/")
    main_thread = $1 == "quillo" && ids[1] == ids[2]
    next
  }
  {
    name = $0
    sub(/^[ \t]*[0-9a-f]+ /, "", name)
    sub(/\+0x[0-9a-f]+ .*$/, "", name)
    sub(/ \(.*$/, "", name)
    frame[++n] = name
  }
  END {
    flush()
    for (step in ms) printf "%8.2f  %s\n", ms[step], step | "sort -rn"
    close("sort -rn")
    printf "%8.2f  in all, per start\n", total
  }' "$work/samples"
