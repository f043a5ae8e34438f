# A link dropped while the client connects (before the login is sent, and before its answer)
# is dialed again with the login as it was, and the client reaches the table; the hall hears
# the waiting message only while a login waits, not for good.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/reconnect_before_login.scn"
start_hall
server_passes 90
wait_exit "$HALL_PID" 20
[ $? -eq 124 ] && fail "the client did not end at the player-left command"
[ "$(grep -c "client connected" "$OUT/server.record")" -eq 3 ] || fail "not three connections"
waiting=$(grep -c "client>hall 0x16" "$OUT/hall.log")
[ "$waiting" -lt 100 ] || fail "TableMsgWaiting posted $waiting times"
pass
