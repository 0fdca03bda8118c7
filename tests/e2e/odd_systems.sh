#!/usr/bin/env bash
# End-to-end test of the real program on systems it cannot or should not
# use as they are: a QT_SCALE_FACTOR that is no usable scale is ignored with
# one line (the window keeps its designed 165 x 117), a usable one is taken;
# a locale whose LC_NUMERIC has no decimal point starts the program as any
# other; an 8-bit (PseudoColor) display is refused with one line and exit 1.
# Usage: odd_systems.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

client_size() {
  xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# expect_window SIZE STDERR [VAR=VALUE...]: starts the program with the
# variables given; its window has SIZE, its standard error is STDERR (not
# checked when "-"), and it ends with exit code 0 when its window closes.
expect_window() {
  local size=$1 err=$2 quillo main
  shift 2
  env "$@" "$program" >"$work/out.log" 2>"$work/quillo.log" &
  quillo=$!
  pids+=("$quillo")
  main=$(calculator_window) || fail "no Quillo window ($*)"
  [[ $(client_size "$main") == "$size" ]] || fail "window of $(client_size "$main"), not $size ($*)"
  close_and_expect_clean_exit "$main" "$quillo"
  [[ $err == - || $(<"$work/quillo.log") == "$err" ]] || fail "standard error ($*): $(<"$work/quillo.log")"
}

for factor in 0.5 -2 0 1e9 nan inf abc 8.5; do
  expect_window 165x117 \
    "quillo: QT_SCALE_FACTOR \"$factor\" is ignored: the scale factor must be a number from 1 to 8" \
    QT_SCALE_FACTOR="$factor"
done
expect_window 330x234 "" QT_SCALE_FACTOR=2
expect_window 165x117 "" QT_SCALE_FACTOR=

# fontconfig reads its files through strtod after putting the locale's
# decimal point in; glibc's strtod asserts there is one. localedef warns
# about such a locale (status 1) but writes it.
locales=$work/locales
mkdir "$locales"
sed -n '/^LC_CTYPE/,$p' /usr/share/i18n/locales/en_US |
  awk '/^LC_NUMERIC/ { print; print "decimal_point \"\""; print "thousands_sep \"\""; skip = 1; next }
       skip && /^END LC_NUMERIC/ { skip = 0 } !skip' >"$locales/source"
localedef -c -i "$locales/source" -f UTF-8 "$locales/xx_XX.UTF-8" >/dev/null 2>&1 || true
if [[ ! -d $locales/xx_XX.UTF-8 ]]; then fail "no locale without a decimal point"; fi
# Qt warns that the locale has no compose table.
expect_window 165x117 - LOCPATH="$locales" LC_ALL=xx_XX.UTF-8

# A display of 256 colours, on a server of its own.
: >"$work/display8"
Xvfb -displayfd 3 -screen 0 1024x768x8 -nolisten tcp 3>"$work/display8" 2>>"$work/xvfb8.log" &
pids+=("$!")
wait_for 10 test -s "$work/display8" || fail "no 8-bit X server"
display8=":$(head -n 1 "$work/display8")"
wait_for 5 xprop -root -display "$display8" >/dev/null 2>&1 || fail "the 8-bit X server does not answer"
status=0
DISPLAY=$display8 timeout 20 "$program" >"$work/out.log" 2>"$work/quillo.log" || status=$?
[[ $status == 1 ]] || fail "8-bit display: exit code $status"
expected="quillo: the X11 display \"$display8\" named by DISPLAY has 8 bits a pixel; Quillo needs at least 15 (thousands of colours)"
[[ $(<"$work/quillo.log") == "$expected" ]] || fail "8-bit display: standard error: $(<"$work/quillo.log")"
echo "PASS"
