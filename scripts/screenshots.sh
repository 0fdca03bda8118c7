#!/usr/bin/env bash
# Makes the screenshots that the AppStream metainfo names, from the real
# program on a private X server with a window manager: the calculator with
# a worked example, and the Amount from Total window finding the amount
# inside a total. Writes packaging/screenshots/*.png.
# Usage: scripts/screenshots.sh [path/to/quillo]   (default build/app/quillo)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/quillo}")
out=$PWD/packaging/screenshots
# shellcheck source=tests/e2e/xsession.sh
source tests/e2e/xsession.sh

# The pictures are the program's own, in English with dollars.
export LC_ALL=C LANGUAGE=
printf '[intl]\nsCurrency=$\niCurrency=0\niNegCurr=0\nsThousand=,\nsDecimal=.\niCurrDigits=2\n' \
  >"$XDG_CONFIG_HOME/quillo/intl.ini"
printf '[Position]\nLeft=40\n[SalesTax]\nRate=8.25\n' >"$XDG_CONFIG_HOME/quillo/QUILLO.INI"

"$program" >"$work/quillo.log" 2>&1 &
pids+=("$!")
main=$(calculator_window) || fail "no Quillo window"
xdotool windowactivate --sync "$main"

# 100 at 8.25 %: Tab from Amount shows the tax and the total.
xdotool key ctrl+a
xdotool type --delay 20 100
xdotool key Tab
sleep 0.5
import -frame -window "$main" "$out/calculator.png"

# Amount from Total, the fifth command of the menu, finding 100.00 in 108.25.
xdotool key Menu
sleep 0.3
xdotool key Down Down Down Down Down Return
title='^Quillo:  Amount from Total$'
window=$(timeout 10 xdotool search --sync --onlyvisible --name "$title" | head -n 1) ||
  fail "no Amount from Total window"
xdotool windowactivate --sync "$window"
xdotool key ctrl+a
xdotool type --delay 20 108.25
sleep 0.5
import -frame -window "$window" "$out/amount-from-total.png"
echo "wrote $out/calculator.png and $out/amount-from-total.png"
