#!/usr/bin/env bash
# Every text a user reads is translated: lupdate, run on copies of the .ts
# files, finds no text that one of them lacks or leaves unfinished. A text
# added to the sources fails this until
#   cmake --build build --target update_translations
# has brought it into the .ts files and a translator has filled it in.
#   complete.sh LUPDATE SOURCE_LIST TS_FILE...
set -euo pipefail
lupdate=$1
list=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -no-obsolete "@$list" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; exit 1; }
  untranslated=$(grep -B 2 'type="unfinished"' "$copy" | sed -n 's/.*<source>\(.*\)<\/source>.*/  \1/p' || true)
  if [[ -n "$untranslated" ]]; then
    echo "FAIL: $(basename "$ts") lacks translations of:" >&2
    echo "$untranslated" >&2
    status=1
  fi
done
exit "$status"
