# The client is killed (SIGKILL) while it saves a hand's record: every hand it had finished
# saving is in its records file, whole, and the hand being saved is there whole or not at all.
# Each round plays hands with a fresh client and kills it during the second hand's save: the
# moment the records file is first touched (kill_on_change.py, on inotify), or at a set time
# after the last packet of the settlement (the save comes about 1.6 s after it). The file starts with 60 hands of an
# earlier session, as after a long evening at the table, so that a save has a file to rewrite.
source "$(dirname "$0")/lib.sh"
start_display
records=$OUT/bin/info.hx
OUT_MAIN=$OUT
# A section is whole when its last key, the colour of list 3, is in it.
whole_hands() {
  awk '/^\[juNum:/ { s = $0 } /^count\( 3 \) ForeColor=/ { print s }' "$1" | tr -d '\r' | sort -u
}
# 60 whole hands, numbered 101 to 160, of the file's own format.
seed_records() {
  local h i j
  for h in $(seq 101 160); do
    printf '[juNum:%d]\r\n' "$h"
    for i in 0 1 2 3; do printf 'name( %d )=player%d\r\nPicIndex( %d )=%d\r\n' $i $i $i $i; done
    for i in 0 1 2 3 4 5 6 7; do
      n=$(( i < 4 ? 20 : 1 ))
      printf 'count( %d )=%d\r\n' $i $n
      for j in $(seq 0 $((n - 1))); do printf 'count( %d )( %d )=line %d of list %d of hand %d\r\n' $i $j $j $i $h; done
    done
    for i in 0 1 2 3; do printf 'count( %d ) ForeColor=0\r\n' $i; done
  done >"$1"
}
round=0
for delay in change change 1.60 1.65; do
  round=$((round + 1))
  OUT=$OUT_MAIN/round$round
  mkdir -p "$OUT"
  seed_records "$records"
  start_server "$E2E_SCENARIOS/many_hands.scn"
  start_hall
  pid=$(client_pid)
  [ -n "$pid" ] || fail "round $round: no dwrx process"
  # Hand 1 is saved; the kill comes while hand 2's settlement is taken in.
  wait_for "$OUT/server.record" "note hand settled" 60 || fail "round $round: no hand settled"
  wait_for "$records" "^\[juNum:1\]" 30 || fail "round $round: hand 1 was not saved"
  for i in $(seq 1 600); do
    [ "$(grep -c "hand-drawn-end.inc:13:" "$OUT/server.record")" -ge 2 ] && break
    sleep 0.1
  done
  [ "$(grep -c "hand-drawn-end.inc:13:" "$OUT/server.record")" -ge 2 ] || fail "round $round: hand 2 did not reach its settlement"
  if [ "$delay" = change ]; then
    python3 "$(dirname "$0")/kill_on_change.py" "$(dirname "$records")" info.hx "$pid" 30 >"$OUT/watch.log" 2>&1 ||
      fail "round $round: the records file did not change: $(cat "$OUT/watch.log")"
  else
    sleep "$delay"
    kill -KILL "$pid"
  fi
  wait_exit "$HALL_PID" 15 >/dev/null || true
  end_own "$SERVER_PID"
  [ -s "$records" ] || fail "round $round: the records file is empty or gone"
  whole=$(whole_hands "$records" | wc -l)
  sections=$(grep -c '^\[juNum:' "$records")
  second=$(whole_hands "$records" | grep -qx "\[juNum:2\]" && echo "whole" || echo "not there")
  echo "round $round (kill at $delay): $sections sections, $whole whole; hand 2 $second" | tee -a "$OUT_MAIN/rounds.txt"
  whole_hands "$records" | grep -qx "\[juNum:1\]" || fail "round $round: hand 1 is not whole in the records file"
  [ "$(whole_hands "$records" | grep -c '^\[juNum:1[0-9][0-9]\]')" -eq 60 ] ||
    fail "round $round: hands of the earlier session are lost"
  [ "$sections" -eq "$whole" ] || fail "round $round: a hand is in the file half saved"
  ls "$OUT_MAIN/bin" >>"$OUT/folder.txt"
done
OUT=$OUT_MAIN
pass
