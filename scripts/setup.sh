#!/usr/bin/env bash
# Installs every Debian package that building and testing Quillo needs (only
# those missing), then configures and builds the program in build/. Its
# arguments go to CMake's configuration of build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14 shellcheck
  locales
  xvfb openbox xdotool x11-utils xclip fonts-liberation libxcb1-dev dbus-daemon libsm-dev libice-dev
  desktop-file-utils appstream dpkg-dev file lintian man-db mandoc
  nlohmann-json3-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  faketime imagemagick wmctrl
  at-spi2-core python3-pyatspi
  python3 mawk
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build
