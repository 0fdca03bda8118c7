#!/usr/bin/env bash
# End-to-end test of the user's language with the real program, whose
# translations are built into it: under LANG=de_DE.UTF-8 with
# LANGUAGE=fr:de the calendar window opens with its French caption; under
# LANG=C the same LANGUAGE is ignored and the caption is English. A copy of
# the program with translation files of other texts and damaged ones where
# earlier versions read them (beside it, and in share/ of its prefix) shows
# its own French.
# Usage: language.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

# Starts the program with the environment given, opens the calendar window
# from the keyboard menu (its second command) and expects caption $1.
expect_calendar_caption() {
  local caption=$1 quillo main
  shift
  start_quillo env LC_ALL= LC_MESSAGES= "$@" "$program"
  xdotool windowactivate --sync "$main"
  xdotool key Menu
  sleep 0.3
  xdotool key Down Down Return
  wait_for 10 xdotool search --onlyvisible --name "^$caption\$" >/dev/null ||
    fail "no window '$caption' ($*): $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|')"
  xdotool key Escape
  close_and_expect_clean_exit "$main" "$quillo"
}

expect_calendar_caption 'Quillo :  Calendrier' LANG=de_DE.UTF-8 LANGUAGE=fr:de
expect_calendar_caption 'Quillo:  Calendar' LANG=C LANGUAGE=fr:de

prefix=$work/prefix
mkdir -p "$prefix/lib/quillo/translations" "$prefix/share/quillo/translations"
cp "$program" "$prefix/lib/quillo/quillo"
cat >"$work/swapped.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Quillo:  Calendar</source>
        <translation>Swapped</translation>
    </message>
</context>
</TS>
TS
/usr/lib/qt6/bin/lrelease -silent "$work/swapped.ts" -qm "$prefix/lib/quillo/translations/quillo_fr.qm"
[[ -s $prefix/lib/quillo/translations/quillo_fr.qm ]] || fail "lrelease made no translation file"
# A translation file's magic number followed by noise.
{ printf '\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd'; head -c 4096 /dev/urandom; } \
  >"$prefix/share/quillo/translations/quillo_fr.qm"
cp "$prefix/share/quillo/translations/quillo_fr.qm" "$prefix/lib/quillo/translations/quillo_de.qm"
program=$prefix/lib/quillo/quillo
expect_calendar_caption 'Quillo :  Calendrier' LANG=de_DE.UTF-8 LANGUAGE=fr:de
echo "language OK"
