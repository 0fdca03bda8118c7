#!/usr/bin/env bash
# quillo-calc in batch: a million lines "AMOUNT RATE" (two decimals) against
# mawk computing amount * rate / 100 with %.2f, in paired runs; the text,
# --json and --from-total forms, and the CSV of one rate and of two taxes in
# layers (the amounts alone). Prints each pair's figures; the goal is a
# ratio of at most 0.5 for the text and at most 1 for --json and --from-total.
#
#   bench/calc/batch.sh [ROUNDS] [LINES]      (default 10 rounds, 1000000 lines)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-10}
lines=${2:-1000000}
build=${QUILLO_BUILD_DIR:-build}
command -v mawk >/dev/null || { echo "batch.sh: needs mawk (Debian package mawk)" >&2; exit 1; }

cmake --build "$build" --target quillo-calc paired_runs >/dev/null
calc=$(realpath "$build/cli/quillo-calc")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C QUILLO_INTL="$work/dollars.ini"
printf '[intl]\nsCurrency=$\n' >"$QUILLO_INTL"

# The same lines every time: amounts below 100 000 in cents, ten rates.
mawk -v lines="$lines" 'BEGIN {
  srand(21); split("8.25 7 19 5.5 20 0 12.5 6.35 9.975 15", rates)
  for (i = 0; i < lines; i++) printf "%d.%02d %s\n", int(rand() * 100000), int(rand() * 100), rates[i % 10 + 1]
}' >"$work/amounts"
cut -d ' ' -f 1 "$work/amounts" >"$work/layered"
# Totals that some amount gives, so that every --from-total answer is exact.
paste -d ' ' <("$calc" <"$work/amounts" | mawk '/^Total/ { print substr($2, 2) }' | tr -d ,) \
  <(cut -d ' ' -f 2 "$work/amounts") >"$work/totals"

# shellcheck disable=SC2016 # awk's fields, not the shell's
awk_text='{ t = $1 * $2 / 100; printf "Tax     %.2f\nTotal   %.2f\n", t, $1 + t }'
pair() {
  echo "== quillo-calc $1 against mawk"
  "$build/bench/calc/paired_runs" "$rounds" /bin/sh -c "exec \"$calc\" $1 <\"$work/$2\" >/dev/null" \
    -- /bin/sh -c "exec mawk '$awk_text' \"$work/$2\" >/dev/null"
}
pair "" amounts
pair --json amounts
pair --from-total totals
pair --csv amounts
pair "--csv --taxes '5 GST; 9.975 QST'" layered
