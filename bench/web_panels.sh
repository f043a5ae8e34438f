#!/usr/bin/env bash
# What the web panels cost: the real dwrx under Xvfb, started by test-hall against table-server,
# in three kinds of run, taken in turns ROUNDS times (default 5):
#   plain    the build as it is, the server names no advert page
#   nomodule the same dwrx with its browser module dwrx-web.so removed, no advert page
#   advert   the build as it is, the server names an advert page that is shown
# For each run: the time from the exec of dwrx to its window on screen, and, 3 s after the
# login answer (the table drawn, the advert page shown), the private memory (Private_Clean + Private_Dirty) and PSS of the client, and of the client
# with the browser engine's processes below it. Prints the median and the range of each.
# Usage: bench/web_panels.sh [build dir]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export E2E_BUILD=$(cd "${1:-$here/../build}" && pwd)
export E2E_OUT=$E2E_BUILD/bench-web E2E_NAME=runs
ROUNDS=${ROUNDS:-5}
source "$here/../tests/e2e/lib.sh"
source "$here/../tests/e2e/web.sh"
base=$OUT
[ -e "$base/bin/dwrx-web.so" ] || { echo "no dwrx-web.so in the build" >&2; exit 1; }
mkdir -p "$base/nomodule"
cp "$base/bin/dwrx" "$base/nomodule/dwrx"
with_module=$DWRX

start_display
start_web --page /ad="#ff00ff"

# memory PIDS: "private_kb pss_kb" summed over the processes.
memory() {
  local p priv=0 pss=0 a b
  for p in $1; do
    read -r a b < <(awk '/^Private_(Clean|Dirty):/ {v += $2} /^Pss:/ {p = $2} END {print v + 0, p + 0}' \
      "/proc/$p/smaps_rollup" 2>/dev/null) || continue
    priv=$((priv + a)) pss=$((pss + b))
  done
  echo "$priv $pss"
}

# one KIND N: one run; appends "kind ms client_priv client_pss all_priv all_pss engines" to
# $base/results.
one() {
  local kind=$1 n=$2 ad="" start shown pid all
  OUT=$base/$kind-$n
  mkdir -p "$OUT"
  DWRX=$with_module
  [ "$kind" = nomodule ] && DWRX=$base/nomodule/dwrx
  [ "$kind" = advert ] && ad="http://127.0.0.1:$WEB_PORT/ad"
  start_server "$here/web_panels.scn" --var ad="$ad" --var hold=6s
  start_hall
  for i in $(seq 1 2000); do
    [ -n "$(client_window)" ] && break
    sleep 0.005
  done
  shown=$(date +%s.%N)
  [ -n "$(client_window)" ] || fail "$kind $n: no window"
  start=$(grep -m1 " start pid=" "$OUT/hall.log" | sed -E 's/^t=\+[0-9.]+ @([0-9.]+) .*/\1/')
  wait_for "$OUT/server.record" "note logged in" 20 || fail "$kind $n: no login"
  sleep 3
  pid=$(client_pid)
  [ "$kind" = advert ] && { grep -q "GET /ad " "$base/web.log" || fail "advert $n: the page was not fetched"; }
  all="$pid $(descendants "$pid" | tr '\n' ' ')"
  echo "$kind $(awk -v a="$start" -v b="$shown" 'BEGIN { printf "%d", (b - a) * 1000 }') $(memory "$pid") \
$(memory "$all") $(engine_processes | wc -w)" >>"$base/results"
  hall_say close
  wait_exit "$HALL_PID" 30 || fail "$kind $n: the client did not end"
  wait_exit "$SERVER_PID" 10 >/dev/null
  : >"$base/web.log"
}

rm -f "$base/results"
for n in $(seq 1 "$ROUNDS"); do
  for kind in plain nomodule advert; do one "$kind" "$n"; done
done

# The median and the range of each figure, by kind.
awk '
  { k = $1; n[k]++; for (i = 2; i <= 7; i++) v[k, i, n[k]] = $i }
  function median(k, i,   m, a, j, t, x, y) {
    m = n[k]; for (j = 1; j <= m; j++) a[j] = v[k, i, j]
    for (x = 1; x <= m; x++) for (y = x + 1; y <= m; y++) if (a[y] < a[x]) { t = a[x]; a[x] = a[y]; a[y] = t }
    lo = a[1]; hi = a[m]
    return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
  }
  END {
    split("exec to window (ms)|client private (MB)|client PSS (MB)|client + engine private (MB)|client + engine PSS (MB)|engine processes", name, "|")
    printf "%-30s %-22s %-22s %-22s\n", "median [min-max] of " n["plain"] " runs", "plain", "nomodule", "advert"
    for (i = 2; i <= 7; i++) {
      printf "%-30s", name[i - 1]
      split("plain nomodule advert", kinds, " ")
      for (j = 1; j <= 3; j++) {
        md = median(kinds[j], i)
        if (i >= 3 && i <= 6) printf " %-22s", sprintf("%.1f [%.1f-%.1f]", md / 1024, lo / 1024, hi / 1024)
        else printf " %-22s", sprintf("%d [%d-%d]", md, lo, hi)
      }
      printf "\n"
    }
  }' "$base/results"
