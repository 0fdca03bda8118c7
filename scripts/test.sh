#!/usr/bin/env bash
# Builds Quillo and runs every test: the unit, GUI and end-to-end tests of the
# normal build, then the core tests and short fuzz runs built with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
ctest --test-dir build --output-on-failure -j "$jobs"

clangxx=$(command -v clang++-14 || command -v clang++)
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_CXX_COMPILER="$clangxx" \
  -DQUILLO_CORE_ONLY=ON -DQUILLO_SANITIZE=ON -DQUILLO_FUZZ=ON
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
