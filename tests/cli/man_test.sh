#!/usr/bin/env bash
# The man page renders with no warning from man or groff, and mandoc's
# lint finds nothing in it, not even a matter of style.
#   man_test.sh PAGE
set -euo pipefail
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$1" 2>&1 >/dev/null)
[[ -z $warnings ]] || { echo "FAIL: $1 renders with warnings:" >&2; echo "$warnings" >&2; exit 1; }
lint=$(mandoc -Tlint -Wstyle "$1" 2>&1) || true
[[ -z $lint ]] || { echo "FAIL: mandoc -Tlint finds in $1:" >&2; echo "$lint" >&2; exit 1; }
echo "$1 renders cleanly"
