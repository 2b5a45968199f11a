#!/usr/bin/env bash
# tools/einzeln-pruefen.py --alle on a small tree and bundles of its own:
# - a header its source includes first is compiled within that source, one
#   compile for both; a fault of the header is still told as the header's;
# - a header its source includes after what it leans on is compiled alone
#   and fails;
# - a compile that does not end is told as hung, with the load it met, once
#   it has run out its bound (KORVAT_EINZELN_GRENZE, seconds as an idle
#   machine counts them), and ended. That bound is made small for a run of
#   the hanging compile alone: a real compile beside it could outlast it on
#   a machine loaded beyond what the bound allows for.
# Usage: einzeln-pruefen-test.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
baum=$work/baum
build=$work/build
mkdir -p "$baum/a" "$build/Unity"

printf '#pragma once\n#include <string>\nstd::string gut();\n' > "$baum/a/Gut.h"
printf '// The good one.\n#include "a/Gut.h"\nstd::string gut() { return "gut"; }\n' > "$baum/a/Gut.cpp"
printf '#pragma once\nstd::string lehnt();\n' > "$baum/a/Lehnt.h"
printf '#include <string>\n#include "a/Lehnt.h"\nstd::string lehnt() { return ""; }\n' > "$baum/a/Lehnt.cpp"
printf '#pragma once\nstd::string kaputt();\n' > "$baum/a/Kaputt.h"
printf '/* First\n   its header. */\n#include "a/Kaputt.h"\n#include <string>\nstd::string kaputt() { return ""; }\n' \
  > "$baum/a/Kaputt.cpp"
# A tree of its own whose compiler never ends.
haengt=$work/haengt
mkdir -p "$haengt/baum/a" "$haengt/build/Unity"
printf '#pragma once\nint haengt();\n' > "$haengt/baum/a/Haengt.h"
printf '#include "a/Haengt.h"\nint haengt() { return 0; }\n' > "$haengt/baum/a/Haengt.cpp"
printf '#!/bin/sh\necho $$ > "%s"\nexec sleep 1000\n' "$work/haengt.pid" > "$work/haengt.sh"
chmod +x "$work/haengt.sh"

bündel() {  # bundle file, tree, sources...
  local datei=$1 wurzel=$2
  shift 2
  for q in "$@"; do printf '#include "%s"\n' "$wurzel/$q"; done > "$datei"
}
bündel "$build/Unity/unity_0_cxx.cxx" "$baum" a/Gut.cpp a/Lehnt.cpp a/Kaputt.cpp
cat > "$build/compile_commands.json" << JSON
[{"directory": "$build", "file": "$build/Unity/unity_0_cxx.cxx",
  "command": "c++ -I$baum -std=c++20 -o u0.o -c $build/Unity/unity_0_cxx.cxx"}]
JSON
bündel "$haengt/build/Unity/unity_0_cxx.cxx" "$haengt/baum" a/Haengt.cpp
cat > "$haengt/build/compile_commands.json" << JSON
[{"directory": "$haengt/build", "file": "$haengt/build/Unity/unity_0_cxx.cxx",
  "command": "$work/haengt.sh -I$haengt/baum -o u0.o -c $haengt/build/Unity/unity_0_cxx.cxx"}]
JSON

python3 "$src/tools/einzeln-pruefen.py" "$baum" "$build" --alle -j 2 > "$work/aus.txt" 2>&1
rc=$?
KORVAT_EINZELN_GRENZE=1 python3 "$src/tools/einzeln-pruefen.py" "$haengt/baum" "$haengt/build" --alle -j 2 > "$work/haengt.txt" 2>&1
rc_haengt=$?
cat "$work/aus.txt" "$work/haengt.txt"
status=0
fail() {
  echo "FAIL: $*"
  status=1
}
[ "$rc" = 1 ] || fail "exit $rc, not 1"
grep -q '^a/Lehnt.h does not compile alone:' "$work/aus.txt" || fail "a/Lehnt.h, which leans on its source's include, passed"
grep -q '^a/Lehnt.cpp' "$work/aus.txt" && fail "a/Lehnt.cpp, which includes what it uses, was told"
grep -q '^a/Kaputt.cpp (with a/Kaputt.h, which it includes first) does not compile alone:' "$work/aus.txt" ||
  fail "the compile of a/Kaputt.cpp with its header is not told"
grep -q '^a/Kaputt.h does not compile alone:' "$work/aus.txt" || fail "a/Kaputt.h is not told as failing itself"
grep -q '^a/Gut' "$work/aus.txt" && fail "a/Gut.cpp or a/Gut.h was told"
# Gut and Kaputt with their headers folded in, Lehnt.cpp, Lehnt.h alone;
# Kaputt.h once more to tell it.
grep -q '^einzeln-pruefen: 3 of 6 files compiled alone by 4 compiles, 2 at a time, 3 failed$' "$work/aus.txt" ||
  fail "the summary does not count 6 files in 4 compiles, 3 failed"
[ "$rc_haengt" = 1 ] || fail "exit $rc_haengt of the hanging compile, not 1"
grep -q '^a/Haengt.cpp (with a/Haengt.h, which it includes first): its compile hung: it did not end within 1 s as an idle machine counts them ([0-9]* s; load per core [0-9.]* on average, [0-9.]* at most, on [0-9]* cores); ended$' \
  "$work/haengt.txt" || fail "the hung compile is not told as hung with its load"
! kill -0 "$(cat "$work/haengt.pid")" 2> /dev/null || fail "the hung compiler still runs"
exit "$status"
