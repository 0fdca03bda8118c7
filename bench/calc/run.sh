#!/usr/bin/env bash
# Start-up of quillo-calc: a whole `quillo-calc 100 8.25` run against a C++
# hello world built with the same compiler and flags, in paired runs.
# Prints min/median/max of each and of the ratio within a pair.
#
#   bench/calc/run.sh [ROUNDS]      (default 200)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-200}
build=${QUILLO_BUILD_DIR:-build}

cmake --build "$build" --target quillo-calc hello_world paired_runs >/dev/null
"$build/bench/calc/paired_runs" "$rounds" \
  "$build/cli/quillo-calc" 100 8.25 -- "$build/bench/calc/hello_world"
