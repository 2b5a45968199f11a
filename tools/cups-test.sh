#!/usr/bin/env bash
# A private CUPS server for the printer tests: tools/cups-test.sh start DIR
# runs `cupsd -f` with its configuration, spool, cache and logs inside DIR,
# listening only on the socket DIR/cups.sock (no network port), and adds the
# queue "KORVAT_Test" on a file: device (DIR/out/korvat.prn), or on cups-pdf
# where the server refuses file devices. `tools/cups-test.sh stop DIR` ends
# that server by its pid. Tests reach it with CUPS_SERVER=DIR/cups.sock.
set -euo pipefail

cmd=${1:-}
dir=${2:-}
if [ -z "$cmd" ] || [ -z "$dir" ]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
sock="$dir/cups.sock"
pidfile="$dir/cupsd.pid"

case "$cmd" in
start)
  command -v cupsd >/dev/null || [ -x /usr/sbin/cupsd ] || { echo "cups-test: cupsd is not installed" >&2; exit 3; }
  cupsd_bin=$(command -v cupsd || echo /usr/sbin/cupsd)
  lpadmin_bin=$(command -v lpadmin || echo /usr/sbin/lpadmin)
  mkdir -p "$dir/spool/tmp" "$dir/cache" "$dir/log" "$dir/state" "$dir/ppd" "$dir/out" "$dir/ssl"
  # The filters run as the server's user; the output folder must take its files.
  chmod 0777 "$dir/out" "$dir/spool/tmp"
  cat >"$dir/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
Browsing Off
DefaultShared No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerKeychain $dir/ssl
FileDevice Yes
Sandboxing Relaxed
CONF
  if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
    echo "cups-test: already running (pid $(cat "$pidfile"))" >&2
  else
    rm -f "$sock"
    "$cupsd_bin" -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$pidfile"
    for _ in $(seq 1 100); do [ -S "$sock" ] && break; sleep 0.1; done
    [ -S "$sock" ] || { echo "cups-test: cupsd did not start; see $dir/log" >&2; cat "$dir/log/cupsd.out" >&2 || true; exit 4; }
  fi
  ppd=""
  for p in /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd; do
    [ -f "$p" ] && { ppd=$p; break; }
  done
  args=(-h "$sock" -p KORVAT_Test -E -D "KORVAT Testdrucker")
  [ -n "$ppd" ] && args+=(-P "$ppd")
  if ! "$lpadmin_bin" "${args[@]}" -v "file://$dir/out/korvat.prn" 2>"$dir/log/lpadmin.err"; then
    "$lpadmin_bin" "${args[@]}" -v "cups-pdf:/" || { cat "$dir/log/lpadmin.err" >&2; exit 5; }
  fi
  "$lpadmin_bin" -h "$sock" -d KORVAT_Test || true
  echo "cups-test: CUPS_SERVER=$sock"
  ;;
stop)
  if [ -f "$pidfile" ]; then
    pid=$(cat "$pidfile")
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$pidfile" "$sock"
  fi
  ;;
*)
  echo "usage: $0 start|stop DIR" >&2
  exit 2
  ;;
esac
