#!/usr/bin/env bash
# The records are writable only where the compiler lets them be: the document
# (its private records, tests through testing/Dokument_Zugang.h) and the edit
# it runs. The session and the commands' surroundings hold them only to read,
# so the one line that would hand them out writable does not compile: an
# accessor added to the session or to the surroundings, or a friend added to
# the session that writes through what the session holds. Each such line is
# planted into a copy of the real header and compiled as the build compiles
# the session (BUILD_DIR's compile_commands.json); the same line that only
# reads compiles, so the test sees the difference.
#   usage: schreiber-kompilat-test.sh SOURCE_DIR BUILD_DIR
set -u
src=$(cd "${1:?source folder}" && pwd) || exit 2
build=$(cd "${2:?build folder}" && pwd) || exit 2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
status=0
faelle=0

# The session's unit as the build compiles it: compiler and flags, without
# its output, its dependency file and its source.
mapfile -t befehl < <(python3 - "$build/compile_commands.json" "$src/calc/Projekt_Sitzung.cpp" <<'EOF'
import json, shlex, sys
for e in json.load(open(sys.argv[1])):
    if e["file"] == sys.argv[2]:
        teile = e.get("arguments") or shlex.split(e["command"])
        while teile and "ccache" in teile[0]:
            teile = teile[1:]
        aus, weg = [], False
        for t in teile:
            if weg:
                weg = False
            elif t in ("-o", "-MF", "-MT", "-MQ"):
                weg = True
            elif t not in ("-c", "-MD", "-MMD", e["file"]):
                aus.append(t)
        print("\n".join(aus))
        break
EOF
)
if [ ${#befehl[@]} -eq 0 ]; then
  echo "FAIL: calc/Projekt_Sitzung.cpp is not in $build/compile_commands.json"
  exit 1
fi

# case: header | sed expression planted into its copy | the unit's text
#       | expected: 0 compiles, 1 refused
while IFS='|' read -r kopf pflanze einheit erwartet; do
  [ -n "$kopf" ] || continue
  faelle=$((faelle + 1))
  rm -rf "$work/baum" && mkdir -p "$work/baum/$(dirname "$kopf")"
  cp "$src/$kopf" "$work/baum/$kopf"
  sed -i "$pflanze" "$work/baum/$kopf"
  if cmp -s "$src/$kopf" "$work/baum/$kopf"; then
    echo "FAIL: $kopf: '$pflanze' planted nothing"
    status=1
    continue
  fi
  printf '#include "calc/Projekt_Sitzung.h"\n%b\n' "$einheit" > "$work/baum/einheit.cpp"
  # The planted copy comes first for quoted includes.
  "${befehl[@]}" -iquote "$work/baum" -fsyntax-only "$work/baum/einheit.cpp" > "$work/aus.txt" 2>&1
  got=$([ $? -eq 0 ] && echo 0 || echo 1)
  if [ "$got" != "$erwartet" ]; then
    echo "FAIL: $kopf with '$pflanze' and '$einheit': $([ "$got" = 0 ] && echo compiles || echo refused)"
    head -5 "$work/aus.txt"
    status=1
  fi
done <<'EOF_FAELLE'
calc/Projekt_Sitzung.h|s/^    const Projekt& Daten() const { return dokument_.Daten(); }$/&\n    const Projekt\& Lesen() { return umfeld_.projekt; }/|int Lesen(Projekt_Sitzung& s) { return s.Lesen().Current_Strang; }|0
calc/Projekt_Sitzung.h|s/^    const Projekt& Daten() const { return dokument_.Daten(); }$/&\n    Projekt\& Schreibbar() { return umfeld_.projekt; }/|void Schreiben(Projekt_Sitzung& s) { s.Schreibbar().Current_Strang = 1; }|1
calc/Projekt_Sitzung.h|s/^    friend class Sitzung_Beschäftigt;$/&\n    friend struct Hintertür;/|struct Hintertür {\n    static int Lesen(Projekt_Sitzung& s) { return s.umfeld_.projekt.Current_Strang; }\n};|0
calc/Projekt_Sitzung.h|s/^    friend class Sitzung_Beschäftigt;$/&\n    friend struct Hintertür;/|struct Hintertür {\n    static void Schreiben(Projekt_Sitzung& s) { s.umfeld_.projekt.Current_Strang = 1; }\n};|1
calc/Projekt_Sitzung.h|s/^    friend class Sitzung_Beschäftigt;$/&\n    friend struct Hintertür;/|struct Hintertür {\n    static Projekt& Schreibbar(Projekt_Sitzung& s) { return s.dokument_.projekt_; }\n};|1
project/Projekt_Umfeld.h|s/^    const Projekt& projekt = dokument.Daten();$/&\n    Projekt\& Schreibbar() { return dokument.projekt_; }/|void Schreiben(Projekt_Umfeld& u) { u.Schreibbar().Current_Strang = 1; }|1
EOF_FAELLE
if [ "$faelle" != 6 ]; then
  echo "FAIL: $faelle cases ran, not 6"
  status=1
fi
exit $status
