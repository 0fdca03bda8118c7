#!/usr/bin/env bash
# End-to-end test of the read-me command with the program in a folder whose
# path holds spaces, quotes, $(…), backquotes, a semicolon and a newline:
# the editor receives exactly that folder's README.TXT as its one argument,
# and nothing else runs.
# Usage: readme_path.sh path/to/quillo path/to/README.TXT
set -euo pipefail

program=$1
readme=$2
source "$(dirname "$0")/xsession.sh"

# Each command in the name, if any shell read it, would leave its file in
# the current folder of the program or of the editor.
folder="$work/it's a \"quoted\" \$(touch made-by-dollar) \`touch made-by-backquote\`; touch made-by-semicolon"$'\n'"and a second line"
mkdir -p "$folder" "$work/current"
cp "$program" "$folder/quillo"
cp "$readme" "$folder/README.TXT"

# The editor records each of its arguments followed by a NUL byte, and one
# line for each time it runs.
cat >"$work/editor" <<EOF
#!/bin/sh
printf '%s\0' "\$@" >>"$work/editor.arguments"
echo run >>"$work/editor.runs"
EOF
chmod +x "$work/editor"
export QUILLO_EDITOR=$work/editor

cd "$work/current"
start_quillo "$folder/quillo"
xdotool windowactivate --sync "$main"
choose_menu_command "$main" 80 108 4
wait_for 10 test -s "$work/editor.runs" || fail "the View Readme.txt command started no editor"
# Time for anything else the command might have started.
sleep 0.5

close_and_expect_clean_exit "$main" "$quillo"

runs=$(wc -l <"$work/editor.runs")
[[ $runs == 1 ]] || fail "the editor ran $runs times"
printf '%s\0' "$(realpath "$folder")/README.TXT" >"$work/expected.arguments"
cmp -s "$work/expected.arguments" "$work/editor.arguments" ||
  fail "the editor's arguments, NUL-separated: $(od -c "$work/editor.arguments")"
# find fails when a file of another test vanishes while it reads /tmp; only
# what it finds counts.
made=$({ find "$work" -name 'made-by-*'; find / /tmp -maxdepth 1 -name 'made-by-*'; } 2>/dev/null || true)
[[ -z $made ]] || fail "a shell ran a command of the folder's name: $made"
echo "PASS"
