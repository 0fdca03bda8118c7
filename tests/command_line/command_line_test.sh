#!/usr/bin/env bash
# The program run as a process with no display at all: --help and --version
# answer, and every start that finds no window system ends with one line on
# standard error and exit code 1 (never Qt's abort).
#   command_line_test.sh path/to/quillo VERSION
set -euo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failures=0

# expect NAME STATUS STDOUT STDERR [VAR=VALUE...] -- [ARGUMENT...]
# Runs the program in an environment of only PATH, HOME, XDG_RUNTIME_DIR
# and the given variables; STDOUT and STDERR are the whole expected texts,
# or a first line followed by "..." when only that is checked. With
# stdout=FILE before it, standard output goes to FILE and is not checked.
expect() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  local variables=()
  while [[ $1 != -- ]]; do variables+=("$1"); shift; done
  shift
  local got=0
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "${variables[@]}" \
    timeout 20 "$program" "$@" >"${stdout:-$work/out}" 2>"$work/err" || got=$?
  local problems=()
  [[ $got == "$status" ]] || problems+=("exit status $got, not $status")
  [[ -n ${stdout:-} ]] || matches "$work/out" "$out" || problems+=("standard output: $(<"$work/out")")
  matches "$work/err" "$err" || problems+=("standard error: $(<"$work/err")")
  if ((${#problems[@]})); then
    printf 'FAIL %s:\n' "$name" >&2
    printf '  %s\n' "${problems[@]}" >&2
    failures=$((failures + 1))
  fi
}

matches() {  # matches FILE EXPECTED
  local text
  text=$(<"$1")
  if [[ $2 == *... ]]; then [[ ${text%%$'\n'*} == "${2%...}" ]]; else [[ $text == "$2" ]]; fi
}

needs=" (Quillo needs an X11 session, or XWayland in a Wayland session)"
no_display="quillo: no display to open a window on: DISPLAY is not set$needs"
usage="Usage: quillo [--help | --version] [QT-OPTION...]..."

expect help 0 "$usage" "" -- --help
expect "version with a dead display" 0 "quillo $version" "" DISPLAY=:65000 -- --version
expect "the first request wins" 0 "quillo $version" "" -- --version --help
expect "help after a Qt option and its value" 0 "$usage" "" -- -platform offscreen --help
expect "a Qt option's value is no request" 1 "" "$no_display" -- -qwindowtitle --help
stdout=/dev/full expect "output that cannot be written" 1 "" \
  "quillo: cannot write to standard output: No space left on device" -- --help

expect "no display" 1 "" "$no_display" --
expect "other arguments are ignored" 1 "" "$no_display" -- --frobnicate notes.txt
expect "Wayland without XWayland" 1 "" "$no_display" XDG_SESSION_TYPE=wayland \
  WAYLAND_DISPLAY=wayland-65000 --
expect "a display that does not answer" 1 "" \
  "quillo: cannot connect to the X11 display \":65000\" named by DISPLAY$needs" DISPLAY=:65000 --
expect "-display before DISPLAY" 1 "" \
  "quillo: cannot connect to the X11 display \":65001\" named by -display$needs" \
  DISPLAY=:65000 -- --display :65001
expect "a platform that cannot start" 1 "" \
  "quillo: cannot start the window system platform \"nosuch\" named by -platform" \
  QT_QPA_PLATFORM=offscreen -- -platform nosuch

((failures == 0)) || exit 1
echo "command line OK"
