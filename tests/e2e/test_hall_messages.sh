# test-hall sends the hall's messages and the client answers them as the hall contract says:
# a state query with TableMsgIdle between hands and TableMsgState during one; a leave request
# refused with TableMsgState during a hand; one between hands sends the leave packet and is
# answered with TableMsgIdle; the connect message logs in again (TableMsgLoggedIn).
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/hall_messages.scn"
start_hall

# answered MESSAGE PATTERN: post MESSAGE, then wait for the client's answer after it.
answered() {
  local before
  before=$(grep -c "client>hall" "$OUT/hall.log")
  hall_say "post $1"
  for i in $(seq 1 50); do
    tail -n +1 "$OUT/hall.log" | grep "client>hall" | tail -n +$((before + 1)) | grep -Eq "$2" && return 0
    sleep 0.1
  done
  fail "post $1 was not answered with $2"
}

wait_for "$OUT/server.record" "note between hands" 60 || fail "the table was not seated"
answered state "0x400 TableMsgIdle"
wait_for "$OUT/server.record" "note a hand is in progress" 30 || fail "no hand"
answered state "0x465 TableMsgState"
answered leave "0x465 TableMsgState"
wait_for "$OUT/server.record" "note the hand is over" 30 || fail "the hand did not end"
answered leave "0x400 TableMsgIdle"
wait_for "$OUT/server.record" "ok .*leave" 10 || fail "no leave packet"
wait_for "$OUT/server.record" "ok .*the client closed the connection" 10 || fail "the client kept the link"
sleep 1
hall_say "post connect"
wait_for "$OUT/server.record" "note logged in again" 30 || fail "no second login"
[ "$(grep -c "TableMsgLoggedIn" "$OUT/hall.log")" -eq 2 ] || fail "the second login was not posted to the hall"
server_passes 30
pass
