#!/usr/bin/env bash
# Builds the Debian package and checks its control fields and contents, its
# manual pages (each renders without a warning and passes mandoc's lint),
# its changelog, and that lintian finds no error and no warning in it.
#   deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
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

lintian --fail-on error,warning "$deb" || fail "lintian finds errors or warnings"
echo "package OK"
