#!/usr/bin/env bash
# Fails when a window or a page model changes the records other than by a
# typed edit (project/Projekt_Aenderung.h) through the document's Ändern,
# the one entry, which runs it under the session's busy guard: when it takes
# the records in place (Projekt_Dokument::Bearbeiten, or the tests' way to
# it, testing/Dokument_Zugang.h) or runs an edit on them itself (a call of
# Ausführen).
#   usage: check-bearbeiten.sh SOURCE_DIR
# Looked at: every source and header of the program outside the document
# with its edits (project/) and the session with the engine (calc/, whose
# recalculation writes its results into the records), the test helpers
# (testing/), the benchmarks (bench/, which may measure the engine over the
# records alone), the tools (tools/) and the tests (tests/ folders).
# SOURCE_DIR/tools/bearbeiten-rest.txt names the files that have not yet
# become typed edits, one "COUNT PATH" a line: such a file may do so at most
# COUNT times, so the list only shrinks.
set -u
root=$(cd "${1:?source folder}" && pwd) || exit 2
rest="$root/tools/bearbeiten-rest.txt"
cd "$root" || exit 2
status=0
hits=$(find . -type f \( -name '*.cpp' -o -name '*.h' \) \
         -not -path './build*' -not -path './project/*' -not -path './calc/*' -not -path './testing/*' \
         -not -path './bench/*' -not -path './tools/*' -not -path '*/tests/*' -print0 |
       xargs -0 -r grep -HoE '([.]|->)Bearbeiten[[:space:]]*\([[:space:]]*\)|Dokument_Zugang|([.]|->)Ausführen[[:space:]]*\(' 2>/dev/null |
       sed 's|^\./||; s|:.*||' | sort | uniq -c)
while read -r count file; do
  [ -n "$file" ] || continue
  allowed=0
  if [ -f "$rest" ]; then
    allowed=$(awk -v f="$file" '$2 == f { print $1 }' "$rest")
    allowed=${allowed:-0}
  fi
  if [ "$count" -gt "$allowed" ]; then
    echo "A window or page model changes the records itself (Bearbeiten(), Ausführen) instead of a typed edit through the document: $file ($count, allowed $allowed)"
    status=1
  fi
done <<< "$hits"
exit $status
