# A whole hand over a direct TCP connection: every packet the client sends is the one the
# scenario expects, byte by byte; the hall hears the login and the hand start at their moments.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/whole_hand.scn"
start_hall
server_passes 150

loggedin=$(time_of "$OUT/hall.log" "TableMsgLoggedIn")
handstart=$(time_of "$OUT/hall.log" "TableMsgHandStart")
hand_sent=$(time_of "$OUT/server.record" "S>C #[0-9]+ cmd=4 ")
deal_sent=$(time_of "$OUT/server.record" "S>C #[0-9]+ cmd=1 ")
[ -n "$handstart" ] || fail "no TableMsgHandStart"
earlier "$loggedin" "$hand_sent" || fail "TableMsgLoggedIn ($loggedin) not before the hand start was sent ($hand_sent)"
earlier "$hand_sent" "$handstart" || fail "TableMsgHandStart ($handstart) before the hand start was sent ($hand_sent)"
earlier "$handstart" "$deal_sent" || fail "TableMsgHandStart ($handstart) not before the deal ($deal_sent)"
[ "$(grep -c TableMsgHandStart "$OUT/hall.log")" -eq 1 ] || fail "TableMsgHandStart more than once for one hand"
# The player named as gone: the client ends.
wait_exit "$HALL_PID" 15 || true
grep -q "client ended" "$OUT/hall.log" || fail "the client did not end"
pass
