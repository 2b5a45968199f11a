#!/usr/bin/env bash
# A scenario that hangs is ended by its watchdog and told as hung: the
# scenario, the time and the load it met, the line it stood at; its program
# and X server are ended and its pictures kept. The watchdog's bound is made
# small (KORVAT_E2E_SPIELRAUM): the planted scenario (gepflanzt/haengt.py)
# hangs within seconds. Where the machine is so slow that the bound ran out
# before the scenario reached its hang, the hang is told all the same, at
# the line it was then: only the line is not checked.
# Usage: wache_test.sh SOURCE_DIR BUILD_DIR; exit 77 where the runner skips.
set -u
src=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
KORVAT_E2E_SPIELRAUM=0.2 KORVAT_E2E_PROBE="$work/pids" python3 "$src/testing/e2e/korvat_e2e.py" --build "$build" \
  --szenarien "$src/testing/e2e/tests/gepflanzt" --scenario haengt --out "$work/bilder" > "$work/aus.txt" 2>&1
rc=$?
cat "$work/aus.txt"
[ "$rc" = 77 ] && exit 77
status=0
fail() {
  echo "FAIL: $*"
  status=1
}
[ "$rc" = 1 ] || fail "the runner ended with $rc, not 1"
grep -q '^FEHLER haengt: hängt: nach [0-9]* s nicht fertig, [0-9]* s, wie eine ruhige Maschine sie zählt (Grenze 12 s; Last je Kern im Mittel [0-9.]*, höchstens [0-9.]* auf [0-9]* Kernen)' \
  "$work/aus.txt" || fail "no hang told with its time and load"
grep -q '^Bilder: ' "$work/aus.txt" && ls "$work"/bilder/haengt/*Ende*.png > /dev/null 2>&1 ||
  fail "no picture of the screen as it hung"
if [ -s "$work/pids" ]; then
  grep -q '^ *proc.wait()$' "$work/aus.txt" || fail "the line the scenario hung at is not named"
  for pid in $(cat "$work/pids"); do
    ! kill -0 "$pid" 2> /dev/null || fail "process $pid of the hung session still runs"
  done
else
  echo "the bound ran out before the scenario reached its hang: its line is not checked"
fi
exit "$status"
