# Sourced by the planted tests that compile: their cases run side by side,
# one per core this process may use. One after another, their compiles ran
# past the test's limit on a machine loaded by the rest of the suite. Each
# case works in a folder of its own; its output is printed in the order of
# the cases, and a case fails by its exit code.
#   fall_starten FUNCTION ARGS...: runs FUNCTION ARGS... FOLDER in the background
#   faelle_abwarten: waits for every case, prints their outputs; 1 when one failed
# Expects $work (a folder of the test's own).
fall_jobs=$(nproc 2>/dev/null || echo 2)
fall_zahl=0

fall_starten() {
  fall_zahl=$((fall_zahl + 1))
  while [ "$(jobs -rp | wc -l)" -ge "$fall_jobs" ]; do wait -n; done
  local ordner="$work/fall$fall_zahl"
  mkdir -p "$ordner"
  ( "$@" "$ordner" > "$ordner.aus" 2>&1; echo $? > "$ordner.rc" ) &
}

faelle_abwarten() {
  local i fehler=0
  wait
  for ((i = 1; i <= fall_zahl; i++)); do
    cat "$work/fall$i.aus"
    [ "$(cat "$work/fall$i.rc" 2>/dev/null)" = 0 ] || fehler=1
  done
  return $fehler
}

# The system's headers that FILE's own includes name, precompiled with the
# command that compiles it into FOLDER/vor.h.gch; prints the options that
# take it (none when it does not compile). Each case's compile then reads
# Qt's and the library's headers once instead of again: they are most of its
# time. They come before FILE's own includes, which only skip them again.
#   vorab_kopf FOLDER FILE COMMAND...
vorab_kopf() {
  local ordner=$1 datei=$2
  shift 2
  "$@" -E -H "$datei" 2>&1 > /dev/null \
    | awk -v src="$src/" -v build="$build/" '
        /^\.+ / {
          tiefe = length($1); pfad = $2; eigen[tiefe] = (index(pfad, src) == 1 || index(pfad, build) == 1)
          if (!eigen[tiefe] && (tiefe == 1 || eigen[tiefe - 1]) && !gesehen[pfad]++) print "#include \"" pfad "\""
        }' > "$ordner/vor.h"
  [ -s "$ordner/vor.h" ] && "$@" -x c++-header "$ordner/vor.h" -o "$ordner/vor.h.gch" > /dev/null 2>&1 &&
    echo "-include" && echo "$ordner/vor.h"
}
