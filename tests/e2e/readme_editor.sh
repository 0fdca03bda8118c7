#!/usr/bin/env bash
# End-to-end test of View Readme.txt's editor, on a private X server with a
# window manager: an editor that cannot be started brings a notice in the
# message dialog (captioned with the program file's name) that Enter closes,
# and the program goes on; an editor that starts gets the environment the
# user gave the program, without the X11 platform the program chose for
# itself in a Wayland session.
# Usage: readme_editor.sh path/to/quillo
set -euo pipefail

program=$1
source "$(dirname "$0")/xsession.sh"

# The editor records its environment.
cat >"$work/editor" <<EOT
#!/bin/sh
env >"$work/editor.env.part"
mv "$work/editor.env.part" "$work/editor.env"
EOT
chmod +x "$work/editor"

# Starts the program with the environment changes given (env's arguments)
# and chooses View Readme.txt; sets quillo and main.
start_and_view_readme() {
  start_quillo env "$@" "$program"
  xdotool windowactivate --sync "$main"
  choose_menu_command "$main" 80 108 4
}

# The message dialog: captioned with the program file's name, like the
# calculator window but for case, so told from it by its id.
notice() { xdotool search --onlyvisible --name "^$(basename "$program")\$" 2>/dev/null | grep -vx "$main"; }
no_notice() { ! notice >/dev/null; }

# Which QT_QPA_PLATFORM the editor got: "unset" or its value.
editor_platform() {
  wait_for 10 test -s "$work/editor.env" || fail "$1: no editor started"
  grep -qx "XDG_SESSION_TYPE=wayland" "$work/editor.env" || fail "$1: the editor lost the user's variables"
  sed -n 's/^QT_QPA_PLATFORM=//p' "$work/editor.env" | grep . || echo unset
}

# A Wayland session: the program runs on X11 by its own choice, the editor
# gets the user's environment, which names no platform.
start_and_view_readme -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland QUILLO_EDITOR="$work/editor"
[[ $(editor_platform "Wayland session") == unset ]] ||
  fail "the editor inherited QT_QPA_PLATFORM=$(editor_platform x) that the user did not set"
no_notice || fail "a notice came although the editor started"
close_and_expect_clean_exit "$main" "$quillo"

# The user's own choice of platform is theirs to pass on.
rm -f "$work/editor.env"
start_and_view_readme QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=wayland QUILLO_EDITOR="$work/editor"
[[ $(editor_platform "user's platform") == xcb ]] || fail "the editor lost the user's QT_QPA_PLATFORM=xcb"
close_and_expect_clean_exit "$main" "$quillo"

# An editor that does not exist.
start_and_view_readme QUILLO_EDITOR="$work/no-such-editor"
wait_for 10 notice >/dev/null || fail "no notice when the editor could not be started"
xdotool windowactivate --sync "$(notice | head -n 1)"
xdotool key Return
wait_for 10 no_notice || fail "Enter did not close the notice"
kill -0 "$quillo" 2>/dev/null || fail "the program ended with the notice"
close_and_expect_clean_exit "$main" "$quillo"
echo "PASS"
