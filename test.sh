#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
# KORVAT_SANITIZE=1 ./test.sh builds and tests with ASan and UBSan in build-asan/.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
ctest_args=()
if [ "${KORVAT_SANITIZE:-0}" != "0" ]; then
  build=build-asan
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVAT_SANITIZE=ON -DKORVAT_BENCH=OFF
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
  # The real-program scenarios give the program 30 s to show a window; a
  # sanitizer build starts several times slower, so they run in build/ only.
  ctest_args=(-LE e2e)
else
  build=build
  cmake -S . -B "$build" -G Ninja
fi
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 "${ctest_args[@]}"
