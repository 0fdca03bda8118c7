#!/usr/bin/env bash
# Builds Quillo and runs every test: the unit, GUI and end-to-end tests of the
# normal build; the whole suite again built with g++ under AddressSanitizer
# and UndefinedBehaviorSanitizer; and the core's tests with short fuzz runs
# built with clang (libFuzzer) under the same sanitizers. Every build treats
# warnings as errors. It fails as well on C++ sources that differ from their
# clang-format form, on what shellcheck finds in the scripts, and when a
# second build folder gives programs that differ from the first one's.
set -euo pipefail
cd "$(dirname "$0")/.."
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
scripts/setup.sh "${strict[@]}"

git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
git ls-files -z -- 'scripts/*.sh' 'tests/*.sh' | xargs -0 shellcheck

jobs=$(nproc)
# The end-to-end tests wait for real windows within fixed times: they run
# apart from the others, which fill every core.
ctest --test-dir build --output-on-failure -j "$jobs" -LE e2e
ctest --test-dir build --output-on-failure -j "$jobs" -L e2e

# The same sources built in another folder give the same programs.
cmake -S . -B build-again -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${strict[@]}" >/dev/null
cmake --build build-again --target quillo quillo-calc
for program in app/quillo cli/quillo-calc; do
  cmp "build/$program" "build-again/$program"
done

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DQUILLO_SANITIZE=ON "${strict[@]}"
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L e2e

clangxx=$(command -v clang++-14 || command -v clang++)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_CXX_COMPILER="$clangxx" \
  -DQUILLO_CORE_ONLY=ON -DQUILLO_SANITIZE=ON -DQUILLO_FUZZ=ON "${strict[@]}"
cmake --build build-fuzz
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
