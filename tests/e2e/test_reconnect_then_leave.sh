# After a lost link that the server took back (the reconnect answer, the restore) the table is
# no longer connecting: once the restored hand has ended, the hall's leave takes the client
# from the table (the leave packet, the link closed, TableMsgIdle to the hall), not "still
# connecting" (TableMsgConnecting).
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/reconnect_then_leave.scn"
start_hall
wait_note "the table is restored" 90
wait_note "the hand is over" 60
screenshot "$OUT/report.png"
hall_say "post leave"
wait_for "$OUT/hall.log" "client>hall 0x400" 10 ||
  fail "the leave was answered $(grep 'client>hall' "$OUT/hall.log" | tail -1), not TableMsgIdle"
grep -q "client>hall 0x466" "$OUT/hall.log" && fail "the client said it was still connecting"
wait_for "$OUT/server.record" "ok .*leave" 10 || fail "no leave packet"
server_passes 30
pass
