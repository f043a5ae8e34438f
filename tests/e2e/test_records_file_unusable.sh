# A records file the client cannot use is left as it is, and play goes on: a FIFO named info.hx
# in the program folder (which would hold a reader until someone writes to it), and a file
# above the read limit (17 MiB, which a save would have cut). Hands are played and settled
# past their saves, the ticker's second line says the records cannot be saved (the same line for
# both, not the one a saved hand leaves), SIGTERM still ends the client at once, and the file is
# what it was, also after the hall took the player off the table. A regular records file takes
# the hands, and goes with the table.
source "$(dirname "$0")/lib.sh"
start_display
records=$OUT/bin/info.hx
OUT_MAIN=$OUT

for kind in regular fifo large; do
  OUT=$OUT_MAIN/$kind
  mkdir -p "$OUT"
  rm -f "$records"
  if [ "$kind" = fifo ]; then
    mkfifo "$records"
  elif [ "$kind" = large ]; then
    { printf '[juNum:1]\r\nname( 0 )=earlier\r\n'; head -c $((17 << 20)) /dev/zero | tr '\0' 'x'; printf '\r\n[juNum:2]\r\nname( 0 )=last\r\n'; } >"$records"
    before=$(md5sum <"$records")
  fi
  start_server "$E2E_SCENARIOS/many_hands.scn"
  start_hall
  pid=$(client_pid)
  [ -n "$pid" ] || fail "$kind: no dwrx process"
  settled() { grep -cE "@[0-9.]+ note hand settled" "$OUT/server.record"; }
  wait_for "$OUT/server.record" "@[0-9.]+ note hand settled" 60 || fail "$kind: no hand settled"
  # The first hand's save comes about 1.6 s after its settlement; the ticker's second line is
  # looked at after it: 281 x 15 px at (312, 711) of the table, 8 px in and 20 px down the window.
  sleep 2.5
  screenshot "$OUT/after-save.png"
  win=$(client_window) || fail "$kind: no window titled dwrx"
  read -r wx wy ww wh < <(window_geometry "$win")
  convert "$OUT/after-save.png" -crop "270x13+$((wx + 8 + 314))+$((wy + 20 + 712))" +repage -alpha off "$OUT_MAIN/line-$kind.png"
  # The save did not hold the client: Continue clicked, it takes the next hand and its
  # settlement in.
  xdotool mousemove $((wx + 8 + 718 + 30)) $((wy + 20 + 699 + 15)) click 1
  for i in $(seq 1 600); do
    [ "$(settled)" -ge 2 ] && break
    sleep 0.1
  done
  [ "$(settled)" -ge 2 ] || fail "$kind: the client stopped after the first save"
  sleep 2
  if [ "$kind" = regular ]; then
    grep -q '^\[juNum:2\]' "$records" || fail "regular: the second hand was not saved"
  fi
  # The hall takes the player off the table: the records of the table go with it, but a file
  # the client could not read is not its own to delete.
  hall_say "post leave"
  wait_for "$OUT/hall.log" "client>hall 0x400" 10 || fail "$kind: the leave was not answered with TableMsgIdle"
  sleep 0.5
  if [ "$kind" = regular ]; then
    [ -e "$records" ] && fail "regular: the records file is still there after the leave"
  fi
  start=$(date +%s%N)
  kill -TERM "$pid"
  for i in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  kill -0 "$pid" 2>/dev/null && fail "$kind: SIGTERM did not end the client within $took ms"
  wait_exit "$HALL_PID" 15 >/dev/null || true
  kill "$SERVER_PID" 2>/dev/null
  wait "$SERVER_PID" 2>/dev/null
  if [ "$kind" = fifo ]; then
    [ -p "$records" ] || fail "fifo: info.hx is no longer the FIFO"
  elif [ "$kind" = large ]; then
    [ "$(md5sum <"$records")" = "$before" ] || fail "large: the records file was changed ($(stat -c %s "$records") bytes)"
  fi
  ls -A "$OUT_MAIN/bin" | grep -q 'info.hx.tmp' && fail "$kind: a temporary file is left"
  kept="the file kept"
  [ "$kind" = regular ] && kept="the records gone with the table"
  echo "$kind: two hands settled, SIGTERM ended the client in $took ms, $kept" | tee -a "$OUT_MAIN/cases.txt"
done
OUT=$OUT_MAIN
# The same moment of the table shows the same second line with either file it cannot use, and
# another one (the hand's own news) where the records were saved.
line_distance() {
  compare -metric RMSE "$OUT/line-$1.png" "$OUT/line-$2.png" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'
}
same=$(line_distance fifo large) other=$(line_distance regular fifo)
echo "the ticker's second line: fifo to large $same, regular to fifo $other" | tee -a "$OUT/cases.txt"
below "$same" 0.02 || fail "the FIFO and the large file show different second lines ($same)"
below 0.05 "$other" || fail "the unusable files show the second line of saved records ($other)"
pass
