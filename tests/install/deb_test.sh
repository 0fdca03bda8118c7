#!/usr/bin/env bash
# Builds the Debian package and checks its control fields and contents.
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
echo "package OK"
