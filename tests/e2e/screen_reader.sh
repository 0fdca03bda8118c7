#!/usr/bin/env bash
# End-to-end test of the program as a screen reader sees it, through AT-SPI
# on a private session bus: screen_reader.py drives it and checks the tree
# and the events.
# Usage: screen_reader.sh path/to/quillo
set -euo pipefail

# A session bus of its own, on which the accessibility bus starts.
if [[ -z ${QUILLO_TEST_SESSION_BUS:-} ]]; then
  QUILLO_TEST_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

source "$(dirname "$0")/xsession.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_quillo "$1"
xdotool windowactivate --sync "$main"

# Debian's Python, which has the AT-SPI bindings.
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" || fail "a screen reader cannot use the program"
close_and_expect_clean_exit "$main" "$quillo"
echo "PASS"
