#!/usr/bin/env bash
# Runs what CI runs (.ci/run: packages, the normal pass, the sanitizer pass)
# and prints, phase by phase, the wall time and the CPU minutes (user +
# system) it took, then the ten slowest tests of each pass, as this run
# timed them (ctest's log of its last run: the cost file averages over runs
# and keeps tests a run left out), so the next slow test shows as it comes.
# Arguments go to .ci/run's environment unchanged; pin it as CI's machine
# would be pinned:
#
#     CI=true taskset -c 0,1 tools/ci-phases.sh
set -uo pipefail
cd "$(dirname "$0")/.."
log=$(mktemp)
export KORVAT_PHASE_LOG=$log
start=$(date +%s)
bash .ci/run
status=$?
total=$(( $(date +%s) - start ))

LC_ALL=C awk -F '\t' -v total="$total" '
  BEGIN { printf "%-28s %10s %10s %10s\n", "phase", "wall", "CPU min", "user+sys" }
  {
    cpu = ($3 + $4) / 60; wall += 0
    printf "%-28s %7d:%02d %10.1f %5.0f+%-5.0f\n", $1, int($2 / 60), $2 % 60, cpu, $3, $4
    sum_cpu += cpu
  }
  END { printf "%-28s %7d:%02d %10.1f\n", "whole run", int(total / 60), total % 60, sum_cpu }' "$log"
rm -f "$log"

for build in build build-asan; do
  tests=$build/Testing/Temporary/LastTest.log
  [ -f "$tests" ] || continue
  echo
  echo "slowest tests of this run in $build (s):"
  # A test's block: "n/m Test: NAME", its output between "Output:" and
  # "<end of output>" (never read), then "Test time = S sec".
  LC_ALL=C awk '
    /^<end of output>$/ { drin = 0; next }
    drin { next }
    /^Output:$/ { drin = 1; next }
    /^[0-9]+\/[0-9]+ Test: / { name = $3; next }
    /^Test time = / && name != "" { printf "%8.1f  %s\n", $4, name; name = "" }' "$tests" | LC_ALL=C sort -rn | head -10
done
exit "$status"
