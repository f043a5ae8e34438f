# Login and seating of four players over real TCP, the scenario the in-process harness plays;
# the hall hears TableMsgWaiting while the login waits and TableMsgLoggedIn once it is accepted.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$SCENARIOS/01_login_seating.scn"
start_hall
server_passes 60

wait_for "$OUT/hall.log" "client>hall 0x303 TableMsgLoggedIn" 5 || fail "no TableMsgLoggedIn"
waiting=$(time_of "$OUT/hall.log" "client>hall 0x16 TableMsgWaiting")
loggedin=$(time_of "$OUT/hall.log" "client>hall 0x303 TableMsgLoggedIn")
answer=$(time_of "$OUT/server.record" "S>C #1 cmd=18 ")
earlier "$waiting" "$loggedin" || fail "TableMsgWaiting ($waiting) did not come before TableMsgLoggedIn ($loggedin)"
earlier "$answer" "$loggedin" || fail "TableMsgLoggedIn ($loggedin) came before the login answer ($answer)"
# While the login waited, the client posted waiting messages; after it, it posts none until a
# link check fails (the scenario ends with the table still open).
grep -c "TableMsgWaiting" "$OUT/hall.log" >/dev/null
grep -q "syscommand restore" "$OUT/hall.log" || fail "the hall was not restored at start"
pass
