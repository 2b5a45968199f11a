#!/usr/bin/env bash
# Fails when headless code can reach Qt Widgets or Qt Print Support, or when
# a library or program includes a header of a library it does not link.
# Headless is every library and program but those in widgets/ folders and the
# GUI targets named in the top-level CMakeLists.txt: the batch run (-CALC)
# and the command-line tools need them without a display.
#   usage: check-headless.sh SOURCE_DIR BUILD_DIR
# The checks, from what the build wrote (cmake/Korvat.cmake,
# korvat_headless_check):
#  - links: the link closure of every headless library and program holds no
#    Qt6::Widgets, no Qt6::PrintSupport and no library that links them
#    (headless_links.txt);
#  - programs: no built headless program or shared library needs
#    libQt6Widgets or libQt6PrintSupport (headless_programs.txt, readelf);
#  - includes: no headless source includes a header of either module
#    (headless_sources.txt, headless_widget_headers.txt);
#  - layers: a header of the project that a library or program includes
#    belongs to it or to a library in its link closure (all_sources.txt,
#    header_owners.txt, all_links.txt), so no code reaches a folder it does
#    not stand above;
#  - rooms: no two top-level folders (with their subfolders; testing/,
#    bench/ and tools/ aside) link each other, so the rooms stand on floors
#    and no link runs back up (all_sources.txt, all_links.txt; CMake itself
#    would accept a circle of static libraries);
#  - tests: a test folder (X/tests, testing the libraries of X and of its
#    subfolders without tests of their own) includes headers only of those
#    libraries, of libraries they link, or of folders on a lower floor, so
#    no test reaches up to a folder above its own (all_sources.txt,
#    all_links.txt). A folder's floor is one above the highest floor of the
#    folders its libraries link; a test's helper header counts as its folder;
#  - files: no program source writes through QSaveFile, whose commit renames
#    after a failed flush; every file is written whole through
#    platform/Ausgabe_Datei.h (all_sources.txt);
#  - the one writer (tools/check-bearbeiten.py, over the sources' text).
set -u
root=${1:?source folder}
build=$(cd "${2:?build folder}" && pwd) || exit 2
links="$build/headless_links.txt"
programs="$build/headless_programs.txt"
sources="$build/headless_sources.txt"
headers="$build/headless_widget_headers.txt"
all_links="$build/all_links.txt"
all_sources="$build/all_sources.txt"
owners="$build/header_owners.txt"
for f in "$links" "$programs" "$sources" "$headers" "$all_links" "$all_sources" "$owners"; do
  if [ ! -f "$f" ]; then echo "check-headless: $f is missing (configure the build first)"; exit 2; fi
done
status=0

bad=$(grep -E '(^|[ ;])Qt6::(Widgets|PrintSupport)(;|$)' "$links")
if [ -n "$bad" ]; then
  echo "Headless targets link Qt Widgets or Qt Print Support:"
  echo "$bad" | sed 's/:.*//' | sed 's/^/  /'
  status=1
fi

while IFS= read -r file; do
  [ -n "$file" ] && [ -f "$file" ] || continue
  if readelf -d "$file" 2>/dev/null | grep -E 'NEEDED.*libQt6(Widgets|PrintSupport)' >/dev/null; then
    echo "Headless program needs Qt Widgets or Qt Print Support: $file"
    status=1
  fi
done < "$programs"

names=$(grep -v '^$' "$headers" | sed 's/[.]/[.]/g' | paste -sd'|')
pattern="#[[:space:]]*include[[:space:]]*[<\"]((QtWidgets|QtPrintSupport)[/>\"]|($names)[>\"])"
hits=$(grep -v '^$' "$sources" | tr '\n' '\0' | xargs -0 -r grep -nE "$pattern" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Headless code includes Qt Widgets or Qt Print Support:"
  echo "$hits"
  status=1
fi

cd "$root" || exit 2
missing=$(cut -d' ' -f2 "$all_sources" | sort -u | tr '\n' '\0' |
  xargs -0 -r grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' 2>/dev/null |
  awk -v owners="$owners" -v links="$all_links" -v sources="$all_sources" '
    BEGIN {
      while ((getline l < owners) > 0) { split(l, a, " "); owner[a[1]] = owner[a[1]] " " a[2] }
      while ((getline l < links) > 0) {
        t = substr(l, 1, index(l, ":") - 1)
        n = split(substr(l, index(l, ":") + 2), c, ";")
        for (i = 1; i <= n; i++) linked[t, c[i]] = 1
        linked[t, t] = 1
      }
      while ((getline l < sources) > 0) { split(l, a, " "); users[a[2]] = users[a[2]] " " a[1] }
    }
    {
      file = substr($0, 1, index($0, ":") - 1)
      h = $0; sub(/^[^"]*"/, "", h); sub(/".*$/, "", h)
      if (!(h in owner)) next
      nu = split(users[file], u, " "); no = split(owner[h], o, " ")
      for (i = 1; i <= nu; i++) {
        ok = 0
        for (j = 1; j <= no; j++) if ((u[i], o[j]) in linked) ok = 1
        if (!ok) print "  " u[i] ": " file " includes " h " (" substr(owner[h], 2) ")"
      }
    }' | sort -u)
if [ -n "$missing" ]; then
  echo "Libraries and programs include headers of libraries they do not link:"
  echo "$missing"
  status=1
fi

# A room is a top-level folder; a library or program belongs to the room of
# its sources (tests, test helpers, benchmarks and tools aside).
circle=$(awk -v links="$all_links" -v sources="$all_sources" '
  BEGIN {
    while ((getline l < sources) > 0) {
      split(l, a, " ")
      if (a[2] ~ /(^|\/)tests\// || a[2] !~ /\//) continue
      r = a[2]; sub(/\/.*$/, "", r)
      if (r == "testing" || r == "bench" || r == "tools") continue
      if (!((a[1], r) in seen)) { seen[a[1], r] = 1; rooms[a[1]] = rooms[a[1]] " " r }
    }
    while ((getline l < links) > 0) {
      t = substr(l, 1, index(l, ":") - 1)
      if (!(t in rooms)) continue
      n = split(substr(l, index(l, ":") + 2), c, ";")
      for (i = 1; i <= n; i++) {
        if (!(c[i] in rooms)) continue
        nf = split(rooms[t], F, " "); nt = split(rooms[c[i]], T, " ")
        for (j = 1; j <= nf; j++) for (k = 1; k <= nt; k++)
          if (F[j] != T[k] && !((F[j], T[k]) in arrow)) arrow[F[j], T[k]] = t " links " c[i]
      }
    }
    for (p in arrow) {
      split(p, x, SUBSEP)
      if (x[1] < x[2] && ((x[2], x[1]) in arrow)) print "  " x[1] " and " x[2] ": " arrow[p] ", " arrow[x[2], x[1]]
    }
  }' /dev/null | sort)
if [ -n "$circle" ]; then
  echo "Rooms link each other (a link runs back up a floor):"
  echo "$circle"
  status=1
fi

# A test target is one whose sources lie in a tests/ folder.
up=$(awk -v links="$all_links" -v sources="$all_sources" '
  function floor_of(t,   n, c, i, f, best) {
    if (t in fl) return fl[t]
    fl[t] = 0; best = 0
    n = split(closure[t], c, ";")
    for (i = 1; i <= n; i++) if (c[i] != t && (c[i] in closure)) { f = floor_of(c[i]); if (f > best) best = f }
    fl[t] = best + 1; return fl[t]
  }
  function folder_of(f) {
    if (f !~ /\//) return ""
    sub(/\/[^\/]*$/, "", f); sub(/\/tests(\/.*)?$/, "", f); return f
  }
  function inside(d, p) { return d == p || index(d, p "/") == 1 }
  BEGIN {
    while ((getline l < links) > 0) closure[substr(l, 1, index(l, ":") - 1)] = substr(l, index(l, ":") + 2)
    while ((getline l < sources) > 0) {
      split(l, a, " ")
      if (a[2] ~ /(^|\/)tests\//) { tested[a[1]] = folder_of(a[2]); files[a[1]] = files[a[1]] " " a[2]; continue }
      d = a[2]; sub(/\/[^\/]*$/, "", d)
      if (!((d, a[1]) in seen)) { seen[d, a[1]] = 1; libs[d] = libs[d] " " a[1] }
    }
    for (t in tested) delete closure[t]
    for (d in libs) { n = split(libs[d], L, " "); for (i = 1; i <= n; i++) if (floor_of(L[i]) > floor[d]) floor[d] = floor_of(L[i]) }
    for (t in tested) {
      p = tested[t]; top = 0
      for (k in ok) delete ok[k]
      for (d in libs) {
        if (!inside(d, p)) continue
        own = 1
        for (u in tested) if (tested[u] != p && inside(tested[u], p) && inside(d, tested[u])) own = 0
        if (!own) continue
        if (floor[d] > top) top = floor[d]
        n = split(libs[d], L, " ")
        for (i = 1; i <= n; i++) { ok[L[i]] = 1; m = split(closure[L[i]], c, ";"); for (j = 1; j <= m; j++) ok[c[j]] = 1 }
      }
      nf = split(files[t], F, " ")
      for (i = 1; i <= nf; i++) {
        while ((getline line < F[i]) > 0) {
          if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
          h = line; sub(/^[^"]*"/, "", h); sub(/".*$/, "", h)
          d = folder_of(h)
          if (!(d in libs) || d == "testing") continue
          good = floor[d] < top
          n = split(libs[d], L, " ")
          for (j = 1; j <= n; j++) if (L[j] in ok) good = 1
          if (!good) print "  " t ": " F[i] " includes " h
        }
        close(F[i])
      }
    }
  }' /dev/null | sort -u)
if [ -n "$up" ]; then
  echo "Tests include headers of folders above their own (move the test up to the folder of the highest one):"
  echo "$up"
  status=1
fi

saves=$(awk '{print $2}' "$all_sources" | grep -vE '(^|/)(tests|testing|bench)/' | sort -u |
  (cd "$root" && tr '\n' '\0' | xargs -0 -r grep -HnE '\bQSaveFile\b' 2>/dev/null) |
  grep -vE ':[0-9]+:[[:space:]]*//')
if [ -n "$saves" ]; then
  echo "Program code writes through QSaveFile (platform/Ausgabe_Datei.h writes a file whole):"
  echo "$saves"
  status=1
fi

"$root/tools/check-bearbeiten.py" "$root"
case $? in 0) ;; 1) status=1 ;; *) exit 2 ;; esac
exit $status
