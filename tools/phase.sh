# Sourced by test.sh and .ci/run. phase NAME CMD... runs CMD; with
# KORVAT_PHASE_LOG set it appends "NAME<TAB>wall s<TAB>user s<TAB>system s"
# to that file (the CPU of every process CMD waited for), which
# tools/ci-phases.sh turns into a table.
# `times` has to run in this shell, not in a command substitution's
# subshell, which has no children of its own.
# Times are written and read with a decimal point: CI's normal pass runs
# under a German locale, whose comma bash's `times` and awk would take.
_phase_cpu() {
  local LC_ALL=C
  times > "$KORVAT_PHASE_LOG.times"
  awk 'NR == 2 {
    split($1, u, /[ms]/); split($2, s, /[ms]/)
    printf "%.2f\t%.2f", u[1] * 60 + u[2], s[1] * 60 + s[2] }' "$KORVAT_PHASE_LOG.times"
  rm -f "$KORVAT_PHASE_LOG.times"
}

phase() {
  local name=$1
  shift
  if [ -z "${KORVAT_PHASE_LOG:-}" ]; then
    "$@"
    return
  fi
  local start cpu_before cpu_after status=0
  start=$(date +%s.%N)
  _phase_cpu > "$KORVAT_PHASE_LOG.before"
  "$@" || status=$?
  _phase_cpu > "$KORVAT_PHASE_LOG.after"
  cpu_before=$(cat "$KORVAT_PHASE_LOG.before")
  cpu_after=$(cat "$KORVAT_PHASE_LOG.after")
  rm -f "$KORVAT_PHASE_LOG.before" "$KORVAT_PHASE_LOG.after"
  LC_ALL=C awk -v n="$name" -v s="$start" -v e="$(date +%s.%N)" -v b="$cpu_before" -v a="$cpu_after" 'BEGIN {
    split(b, x, "\t"); split(a, y, "\t")
    printf "%s\t%.1f\t%.1f\t%.1f\n", n, e - s, y[1] - x[1], y[2] - x[2] }' >> "$KORVAT_PHASE_LOG"
  return "$status"
}
