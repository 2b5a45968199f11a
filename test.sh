#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
# KORVAT_SANITIZE=1 ./test.sh builds and tests with ASan and UBSan in build-asan/.
# Both builds keep line tables only (-g1): enough for every stack trace a
# failing test or a sanitizer prints, and a fifth less compile time than
# full debug information. Configure a build folder of your own for a
# debugger's full view.
set -euo pipefail
cd "$(dirname "$0")"
. tools/phase.sh
phase packages ./tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
ctest_args=()
if [ "${KORVAT_SANITIZE:-0}" != "0" ]; then
  build=build-asan
  pass="sanitizer "
  # Each test program runs in four parts rather than one process per test:
  # the sanitizers make every start of a large program cost up to two thirds
  # of a second. A single test: build-asan/tests/<program> --gtest_filter=...
  phase "${pass}configure" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVAT_SANITIZE=ON -DKORVAT_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKORVAT_TEST_TEILE=4
  export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
  # The real-program scenarios drive the program as it ships; a sanitizer
  # build starts several times slower, so they run in build/ only, as do the
  # checks that read the source text alone, which find the same in either.
  ctest_args=(-LE 'e2e|source_text')
else
  build=build
  pass=""
  phase configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
fi
phase "${pass}build" cmake --build "$build" -j "$jobs"
phase "${pass}tests" ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 "${ctest_args[@]}"
