#!/usr/bin/env bash
# Writes every output of a build into a folder, and compares it with the
# folder another build wrote: for refactors that must not change what the
# programs write. See the usage text below.
set -euo pipefail

verwendung() {
  cat <<'EOF'
Aufruf: tools/ausgaben-vergleich.sh BUILD_ORDNER AUSGABEORDNER [--gegen REFERENZORDNER]
Schreibt jede Ausgabe des Builds in den AUSGABEORDNER (ohne Bildschirm):
  - die Neuberechnung (korvat1610 PROJEKT -CALC) und die neu geschriebene .Massen-Datei,
  - korvat_export da11, liste in allen neun Gruppierungen, seiten Arten 1 bis 8 als PDF,
  - die Bilder der Fenstergalerie (korvat_window_gallery),
für das Beispielprojekt und zwei erzeugte Projekte (3 Stränge × 40 Haltungen,
12 × 60). Uhr, Arbeitsordner und Umgebung sind fest, damit zwei Läufe
desselben Builds Byte für Byte gleich schreiben.
Mit --gegen REFERENZORDNER (so von einem anderen Build geschrieben) werden
die Ordner verglichen: jede abweichende Datei wird genannt, Code 1; sonst
"keine Abweichung (N Dateien)", Code 0.
Ein AUSGABEORDNER, der schon Dateien hat, muss von diesem Werkzeug stammen;
er wird geleert. KORVAT_VERGLEICH_JOBS setzt die Zahl paralleler Läufe.
EOF
}

fehler() { echo "ausgaben-vergleich: $*" >&2; exit 2; }

build="" aus="" gegen=""
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) verwendung; exit 0 ;;
    --gegen) [ $# -ge 2 ] || fehler "--gegen braucht einen Ordner"; gegen=$2; shift 2 ;;
    --) shift; break ;;
    -*) fehler "Unbekannte Option '$1'" ;;
    *) if [ -z "$build" ]; then build=$1; elif [ -z "$aus" ]; then aus=$1; else fehler "zu viele Angaben: '$1'"; fi
       shift ;;
  esac
done
while [ $# -gt 0 ]; do
  if [ -z "$build" ]; then build=$1; elif [ -z "$aus" ]; then aus=$1; else fehler "zu viele Angaben: '$1'"; fi
  shift
done
if [ -z "$build" ] || [ -z "$aus" ]; then verwendung >&2; exit 2; fi

# Pictures of the window gallery that differ between two runs of the same
# build (found by running the gallery again and again): they are compared
# pixel by pixel, and at most TOLERANZ_PIXEL pixels may differ (ImageMagick's
# count of differing pixels, "compare -metric AE").
# - The print dialog's preview shows the page footer with the project's path,
#   and the gallery's project lies in a temporary folder with a random name
#   (its six random letters: up to about 1000 pixels at 144 dpi).
# - The focused text box on page 1's soil-disposal group shows its cursor
#   or not, as its blink falls (13 pixels).
# The printer list of this machine is not in them: the programs reach no
# CUPS server here (CUPS_SERVER below), so they list only their own PDF
# printer.
TOLERANZ_PIXEL=1500
TOLERANZ_BILDER=(
  galerie/druck_dialog_eingabe.png
  galerie/druck_dialog_ergebnisliste.png
  galerie/druck_dialog_ergebnisliste_ohne_von.png
  galerie/druck_dialog_ergebnisliste_ohne_von_144dpi.png
  galerie/seite1_deponie_teilmassen.png
)

command -v faketime >/dev/null || fehler "faketime fehlt (Debian-Paket faketime)"
build=$(cd "$build" 2>/dev/null && pwd) || fehler "Build-Ordner '$build' gibt es nicht"
for p in korvat1610 korvat_export korvat_window_gallery demo_projekt_schreiben Print.ini; do
  [ -e "$build/bin/$p" ] || fehler "$build/bin/$p fehlt: ist der Build fertig?"
done
if [ -n "$gegen" ]; then
  command -v compare >/dev/null || fehler "compare fehlt (Debian-Paket imagemagick)"
  gegen=$(cd "$gegen" 2>/dev/null && pwd) || fehler "Referenzordner '$gegen' gibt es nicht"
  [ -f "$gegen/.ausgaben-vergleich" ] || fehler "'$gegen' wurde nicht von diesem Werkzeug geschrieben"
fi
if [ -e "$aus" ] && [ -n "$(ls -A "$aus")" ] && [ ! -f "$aus/.ausgaben-vergleich" ]; then
  fehler "'$aus' hat schon Dateien, die nicht von diesem Werkzeug stammen"
fi
mkdir -p "$aus"
aus=$(cd "$aus" && pwd)
[ "$aus" != "$gegen" ] || fehler "Ausgabe- und Referenzordner sind derselbe"

# One fixed working folder: the project's path is printed in the pages'
# footers. One run at a time holds it.
fest=/tmp/ausgaben-vergleich-fest
case "$aus/" in "$fest"/*) fehler "der Ausgabeordner darf nicht in $fest liegen" ;; esac
case "$gegen/" in "$fest"/*) fehler "der Referenzordner darf nicht in $fest liegen" ;; esac
exec 9>"$fest.lock"
flock -n 9 || fehler "ein anderer Lauf arbeitet in $fest"
rm -rf "$fest" "${aus:?}"/* "$aus/.ausgaben-vergleich"
mkdir -p "$fest"
cd "$fest"

# The same clock, hash order, platform and language in every run; no user
# settings, printers or state of this machine's user.
export FAKETIME="2024-03-15 10:30:00" FAKETIME_DONT_FAKE_MONOTONIC=1
export LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
export QT_HASH_SEED=0 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8 TZ=UTC
export HOME=$fest/home TMPDIR=$fest/tmp XDG_RUNTIME_DIR=$fest/laufzeit USER=vergleich LOGNAME=vergleich
export CUPS_SERVER=$fest/keine-cups.sock
unset XDG_STATE_HOME XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY KORVAT_UVO_DIR KORVAT_GEOMETRIE_LOG
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The build as an installation: its data root (what the build copied from
# data/ and the documents it made) with the programs in bin/.
quelle=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
[ -d "$quelle/data" ] || fehler "der Quellordner des Builds ($quelle) hat kein data/"
korvat=$fest/KORVAT
mkdir -p "$korvat/bin"
for eintrag in "$quelle"/data/* "$build/Hilfe.pdf"; do
  name=$(basename "$eintrag")
  if [ -e "$build/$name" ]; then cp -r "$build/$name" "$korvat/"; fi
done
cp "$build"/bin/{korvat1610,korvat_export,Print.ini} "$korvat/bin/"
if [ -e "$build/bin/Demo-Lageplan.PDF" ]; then cp "$build/bin/Demo-Lageplan.PDF" "$korvat/bin/"; fi

# The inputs: the sample project and two generated ones.
eingaben=$fest/Eingaben
mkdir -p "$eingaben"
cp "$korvat/Demo/Demo.Massen" "$korvat/Demo/Demo.Def" "$eingaben/"
"$build/bin/demo_projekt_schreiben" "$korvat" "$eingaben/Erzeugt_3x40.Massen" 3 40 1
"$build/bin/demo_projekt_schreiben" "$korvat" "$eingaben/Erzeugt_12x60.Massen" 12 60 2
projekte=(Demo Erzeugt_3x40 Erzeugt_12x60)
mkdir -p "$aus/eingaben"
cp "$eingaben"/*.Massen "$aus/eingaben/"

# One run: its own copy of the project in a folder named after the run (so
# parallel runs never meet at a project's lock) and its own state folder.
# Its exit code and messages are an output too.
lauf() {
  local projekt=$1 name=$2; shift 2
  local ordner=$fest/Laeufe/$name
  mkdir -p "$ordner/zustand"
  cp "$eingaben/$projekt".* "$ordner/"
  local code=0
  (cd "$ordner" && KORVAT_UVO_DIR=$ordner/zustand "$@" >"$ordner/ausgabe.txt" 2>&1) || code=$?
  echo "Code $code" >>"$ordner/ausgabe.txt"
}
export -f lauf
export fest eingaben korvat

auftraege=$fest/auftraege.txt
: >"$auftraege"
for p in "${projekte[@]}"; do
  echo "$p $p-calc $korvat/bin/korvat1610 $p.Massen -CALC" >>"$auftraege"
  echo "$p $p-da11 $korvat/bin/korvat_export da11 $p.Massen $p.D11" >>"$auftraege"
  for g in 0 1 2 3 4 5 6 7 8; do
    echo "$p $p-liste-$g $korvat/bin/korvat_export liste $p.Massen $g $p-liste-$g.tsv" >>"$auftraege"
  done
  for art in 1 2 3 4 5 6 7 8; do
    echo "$p $p-seiten-$art $korvat/bin/korvat_export seiten $p.Massen $art $p-seiten-$art.pdf" >>"$auftraege"
  done
done

jobs=${KORVAT_VERGLEICH_JOBS:-$(nproc 2>/dev/null || echo 2)}
# The gallery lays out its own installation from its build's data/ in a
# temporary folder.
galerie_lauf() {
  local ordner=$1
  mkdir -p "$ordner"
  local code=0
  (cd "$ordner" && "$build/bin/korvat_window_gallery" "$ordner/bilder" >"$ordner/ausgabe.txt" 2>&1) || code=$?
  echo "Code $code" >>"$ordner/ausgabe.txt"
}
galerie_lauf "$fest/Galerie" &
galerie=$!
xargs -P "$jobs" -L 1 bash -c 'lauf "$@"' _ <"$auftraege"
wait "$galerie"

# Collect.
for ordner in "$fest"/Laeufe/*; do
  name=$(basename "$ordner")
  ziel=$aus/${name%%-*}
  mkdir -p "$ziel"
  cp "$ordner/ausgabe.txt" "$ziel/$name.ausgabe.txt"
  case "$name" in
    *-calc) for d in "$ordner"/*; do
              case "$d" in *.Massen|*.XXX|*.Protokoll) cp "$d" "$ziel/$name.$(basename "$d")" ;; esac
            done ;;
    *) for d in "$ordner"/*.D11 "$ordner"/*.tsv "$ordner"/*.pdf; do
         if [ -e "$d" ]; then cp "$d" "$ziel/"; fi
       done ;;
  esac
done
mkdir -p "$aus/galerie"
cp "$fest/Galerie/ausgabe.txt" "$aus/galerie/galerie.ausgabe.txt"
if [ -d "$fest/Galerie/bilder" ]; then cp -r "$fest/Galerie/bilder/." "$aus/galerie/"; fi
touch "$aus/.ausgaben-vergleich"

dateien() { (cd "$1" && find . -type f ! -name .ausgaben-vergleich | sed 's|^\./||' | LC_ALL=C sort); }
anzahl=$(dateien "$aus" | wc -l)
if [ -z "$gegen" ]; then
  echo "$anzahl Dateien in $aus"
  exit 0
fi

# Compare: every file by its bytes, the pictures listed above by their pixels.
mit_toleranz() {
  local bild
  for bild in "${TOLERANZ_BILDER[@]}"; do
    if [ "$bild" = "$1" ]; then return 0; fi
  done
  return 1
}
abweichend=0
while IFS= read -r zeile; do
  echo "$zeile"
  abweichend=$((abweichend + 1))
done < <(
  comm -23 <(dateien "$gegen") <(dateien "$aus") | sed 's/$/: fehlt/'
  comm -13 <(dateien "$gegen") <(dateien "$aus") | sed 's/$/: nur in dieser Ausgabe/'
  comm -12 <(dateien "$gegen") <(dateien "$aus") | while IFS= read -r datei; do
    cmp -s "$gegen/$datei" "$aus/$datei" && continue
    if ! mit_toleranz "$datei"; then echo "$datei: weicht ab"; continue; fi
    pixel=$(compare -metric AE "$gegen/$datei" "$aus/$datei" null: 2>&1) || true
    # Large counts come as 1.2e+06.
    if ! [[ "$pixel" =~ ^[0-9.]+(e\+?[0-9]+)?$ ]]; then
      echo "$datei: nicht vergleichbar ($pixel)"
    elif awk -v p="$pixel" -v t="$TOLERANZ_PIXEL" 'BEGIN { exit !(p + 0 > t) }'; then
      echo "$datei: $pixel Pixel weichen ab (erlaubt $TOLERANZ_PIXEL)"
    fi
  done
)
if [ "$abweichend" -gt 0 ]; then
  echo "$abweichend von $anzahl Dateien weichen ab ($aus gegen $gegen)"
  exit 1
fi
echo "keine Abweichung ($anzahl Dateien)"
