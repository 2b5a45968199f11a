#!/usr/bin/env bash
# Sets up the ODBC data source "SP_SUBPROJECT" for the current user over the
# SQLite ODBC driver, so that the INGRADA import can be tried without INGRADA:
#
#   tools/ingrada-dsn.sh <database.sqlite>
#
# The database holds INGRADA's seven tables (build/bin/ingrada_db_schreiben
# writes one from a project, together with the data files of an INGRADA
# folder). The entry goes into the user's ODBC file ($ODBCINI, else
# ~/.odbc.ini); an existing "SP_SUBPROJECT" there is replaced. A real INGRADA
# installation brings its own data source of that name: do not run this there.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <database.sqlite>" >&2
  exit 2
fi
db=$(realpath -m -- "$1")
if [ ! -f "$db" ]; then
  echo "ingrada-dsn: no database at $db" >&2
  exit 1
fi

# The SQLite 3 driver as the driver manager knows it.
driver=""
for name in SQLite3 "SQLite3 ODBC Driver"; do
  if odbcinst -q -d -n "$name" >/dev/null 2>&1; then driver=$name; break; fi
done
if [ -z "$driver" ]; then
  lib=$(find /usr/lib /usr/local/lib -name 'libsqlite3odbc.so' 2>/dev/null | head -n 1)
  if [ -z "$lib" ]; then
    echo "ingrada-dsn: the SQLite ODBC driver is missing (Debian package libsqliteodbc)" >&2
    exit 1
  fi
  driver=$lib
fi

ini=${ODBCINI:-$HOME/.odbc.ini}
mkdir -p "$(dirname "$ini")"
touch "$ini"
tmp=$(mktemp "$ini.XXXXXX")
# Everything but an earlier SP_SUBPROJECT section, then the new one.
awk 'BEGIN{skip=0} /^\[/{skip=($0=="[SP_SUBPROJECT]")} !skip' "$ini" > "$tmp"
{
  echo "[SP_SUBPROJECT]"
  echo "Description=INGRADA-Tabellen (SQLite)"
  echo "Driver=$driver"
  echo "Database=$db"
} >> "$tmp"
mv "$tmp" "$ini"
echo "ingrada-dsn: SP_SUBPROJECT -> $db ($ini)"
