#!/usr/bin/env bash
# Builds the Debian package and checks its control fields and contents, its
# manual pages (each renders without a warning and passes mandoc's lint),
# its changelog, that its programs are hardened as dpkg-buildflags builds
# them, and that lintian finds no error and no warning in it.
#   deb_test.sh BUILD_DIR checked|unchecked
# (unchecked: a build whose functions are not in their _FORTIFY_SOURCE form)
set -euo pipefail
build=$1
functions=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(echo "$work"/quillo_*.deb)
[[ -f "$deb" ]] || fail "no package built"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libfontconfig1 libpng16-16; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library"
done

contents=$(dpkg-deb -c "$deb")
for path in ./usr/lib/quillo/quillo ./usr/lib/quillo/README.TXT ./usr/bin/quillo-calc \
    ./usr/share/applications/org.quillo.Quillo.desktop \
    ./usr/share/metainfo/org.quillo.Quillo.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.quillo.Quillo.svg; do
  grep -qF " $path" <<<"$contents" || fail "package lacks $path"
done
grep -qF "./usr/bin/quillo -> ../lib/quillo/quillo" <<<"$contents" || fail "package lacks the bin/quillo link"

dpkg-deb -x "$deb" "$work/root"
doc=$work/root/usr/share/doc/quillo
[[ -f "$doc/copyright" ]] || fail "package lacks its copyright file"
zcat "$doc/changelog.gz" >"$work/changelog" || fail "package lacks changelog.gz"
version=$(dpkg-deb -f "$deb" Version)
changelog_version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
[[ "$changelog_version" == "$version" ]] || fail "changelog is at $changelog_version, the package at $version"

pages=("$work"/root/usr/share/man/man1/*.1.gz)
for name in quillo quillo-calc; do
  [[ -f "$work/root/usr/share/man/man1/$name.1.gz" ]] || fail "package lacks the $name(1) manual page"
done
for page in "${pages[@]}"; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man cannot render $page"
  [[ -z "$warnings" ]] || fail "man warns about ${page##*/}: $warnings"
  lint=$(mandoc -Tlint -Wstyle "$page" 2>&1) || true
  [[ -z "$lint" ]] || fail "mandoc -Tlint finds in ${page##*/}: $lint"
done

for program in usr/lib/quillo/quillo usr/bin/quillo-calc; do
  file=$work/root/$program
  grep -qE 'Type: +DYN' <<<"$(readelf -hW "$file")" || fail "$program is not position-independent"
  grep -q GNU_RELRO <<<"$(readelf -lW "$file")" || fail "$program has no read-only relocations"
  grep -qE '\(FLAGS(_1)?\) +.*\bNOW\b' <<<"$(readelf -dW "$file")" ||
    fail "$program binds its symbols lazily"
  symbols=$(readelf --dyn-syms -W "$file")
  grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "$program has no stack protector"
  if [[ $functions == checked ]]; then
    grep -qE ' __[a-z0-9_]+_chk@' <<<"$symbols" || fail "$program calls no checked function"
  fi
done

lintian --fail-on error,warning "$deb" || fail "lintian finds errors or warnings"
echo "package OK"
