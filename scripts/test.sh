#!/usr/bin/env bash
# Builds Quillo and runs every test: the unit, GUI and end-to-end tests of the
# normal build; the whole suite again built with g++ under AddressSanitizer
# and UndefinedBehaviorSanitizer; and the core's tests with short fuzz runs
# built with clang (libFuzzer) under the same sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DQUILLO_SANITIZE=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$jobs"

clangxx=$(command -v clang++-14 || command -v clang++)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_CXX_COMPILER="$clangxx" \
  -DQUILLO_CORE_ONLY=ON -DQUILLO_SANITIZE=ON -DQUILLO_FUZZ=ON
cmake --build build-fuzz
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
