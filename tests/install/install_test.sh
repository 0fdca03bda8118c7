#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the layout: the
# desktop entry (translated) and metainfo validate, the screenshots it names
# are in the tree, the icons and bash completions are there, bin/quillo is a
# relative link to the program with README.TXT beside it, its compressed
# manual pages and the copyright file are there, quillo-calc answers, no
# translation files are installed (they are built in), and the installed program
# starts (offscreen) and keeps running until it is told to stop.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
program_pid=
cleanup() {
  if [[ -n "$program_pid" ]]; then
    kill "$program_pid" 2>/dev/null || true
    # Ending, it writes its profile into $work: removed only after that.
    wait "$program_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix with space"
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.quillo.Quillo
desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop"
for key in Name GenericName Comment Keywords; do
  for language in de fr es; do
    grep -q "^$key\[$language\]=." "$desktop" || fail "the desktop entry has no ${key}[$language]"
  done
done
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --pedantic --explain "$metainfo"
# Every screenshot the metainfo names is a file of the tree, made by
# scripts/screenshots.sh.
screenshots=$(dirname "$0")/../../packaging/screenshots
images=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[[ -n $images ]] || fail "the metainfo names no screenshot"
for image in $images; do
  [[ -s "$screenshots/${image##*/}" ]] || fail "no file packaging/screenshots/${image##*/} for $image"
done
# Completes the word $3 of "$2 $3" with the bash completion function $1.
complete_word() {
  # shellcheck disable=SC2016
  bash -c 'source "$1"; COMP_WORDS=("$2" "$3"); COMP_CWORD=1; "$4"; echo "${COMPREPLY[*]}"' _ \
    "$prefix/share/bash-completion/completions/${2##*/}" "$2" "$3" "$1"
}
[[ $(complete_word _quillo "$prefix/bin/quillo" --ver) == --version ]] ||
  fail "bash does not complete quillo --ver"
[[ $(complete_word _quillo_calc "$prefix/bin/quillo-calc" --js) == --json ]] ||
  fail "bash does not complete quillo-calc --js"
[[ -z $(complete_word _quillo_calc "$prefix/bin/quillo-calc" -1) ]] ||
  fail "bash takes the negative number -1 for an option"
for size in 16x16 32x32 48x48 256x256; do
  [[ -s "$prefix/share/icons/hicolor/$size/apps/$id.png" ]] || fail "no $size icon"
done
[[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ]] || fail "no scalable icon"

[[ -L "$prefix/bin/quillo" ]] || fail "bin/quillo is not a link"
[[ "$(readlink "$prefix/bin/quillo")" == ../lib/quillo/quillo ]] || fail "bin/quillo is not relative"
[[ -x "$prefix/lib/quillo/quillo" ]] || fail "no program in lib/quillo"
[[ -f "$prefix/lib/quillo/README.TXT" ]] || fail "no README.TXT beside the program"
gzip -t "$prefix/share/man/man1/quillo.1.gz" || fail "no compressed manual page quillo(1)"
gzip -t "$prefix/share/man/man1/quillo-calc.1.gz" || fail "no compressed manual page quillo-calc(1)"
[[ -f "$prefix/share/doc/quillo/copyright" ]] || fail "no copyright file"
calc_answer=$(QUILLO_INTL=/nonexistent LC_ALL=C "$prefix/bin/quillo-calc" 100 8.25)
[[ "$calc_answer" == $'Tax     8.25\nTotal   108.25' ]] || fail "the installed quillo-calc answered: $calc_answer"
# The program's translations are built into it: no file of them is installed.
[[ ! -e "$prefix/share/quillo/translations" ]] || fail "translation files installed"

mkdir -m 700 "$work/runtime"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=offscreen "$prefix/bin/quillo" >"$work/log" 2>&1 &
program_pid=$!
sleep 2
kill -0 "$program_pid" 2>/dev/null || { cat "$work/log"; fail "the installed program did not keep running"; }
echo "installed layout OK"
