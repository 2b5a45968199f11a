#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program on the sample project.
# Without a display it runs the batch recalculation of the sample's copy.
# What the user saves there stays between runs (tools/run-sample.sh).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
# The same configuration as test.sh's, so the two share build/ unchanged.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
# What the run needs (the program and the documents it opens) and
# korvat_export, which the README's run without a window takes from there.
cmake --build build -j "$jobs" --target korvat1610 korvat_doku korvat_export
exec ./tools/run-sample.sh
