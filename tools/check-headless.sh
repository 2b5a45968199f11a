#!/usr/bin/env bash
# Fails when headless code can reach Qt Widgets or Qt Print Support, or when
# a library or program includes a header of a library it does not link.
# Headless is every library and program but those in widgets/ folders and the
# GUI targets named in the top-level CMakeLists.txt: the batch run (-CALC)
# and the command-line tools need them without a display.
#   usage: check-headless.sh SOURCE_DIR BUILD_DIR
# Four checks, from what the build wrote (cmake/Korvat.cmake,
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
#    not stand above.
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
exit $status
