#!/usr/bin/env bash
# End-to-end test of the real program with a 100 MB profile of random bytes:
# it starts without reading the file, closes normally and leaves the file
# as it was.
# Usage: huge_profile.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

profile=$work/config/quillo/QUILLO.INI
head -c 100M /dev/urandom >"$profile"
before=$(sha256sum <"$profile")

start_quillo "$program"
# What the program has read through read() and its kin: its own start-up
# reads a few hundred kilobytes (fonts and the like), far from 100 MB.
read_bytes=$(sed -n 's/^rchar: //p' "/proc/$quillo/io")
((read_bytes < 10 * 1024 * 1024)) || fail "read $read_bytes bytes while starting"

close_and_expect_clean_exit "$main" "$quillo"

[[ $(sha256sum <"$profile") == "$before" ]] || fail "the profile changed"
[[ $(ls -A "$work/config/quillo") == QUILLO.INI ]] || fail "left in the folder: $(ls -A "$work/config/quillo")"
echo "PASS"
