# Closing the hall's window makes the client end at its next check: the link check after the
# server drops the link finds no hall, and the client ends instead of reconnecting.
source "$(dirname "$0")/lib.sh"
start_display

start_server "$E2E_SCENARIOS/hall_closed_link_drop.scn"
start_hall
wait_for "$OUT/server.record" "note the table is seated" 60 || fail "the table was not seated"
hall_say close
wait_for "$OUT/hall.log" "control close" 5 || fail "test-hall did not close its window"
wait_for "$OUT/server.record" "connection closed by the server" 10 || fail "the server did not drop the link"
wait_exit "$HALL_PID" 6 || fail "the client did not end within 6 s of the drop"
dropped=$(time_of "$OUT/server.record" "connection closed by the server")
ended=$(time_of "$OUT/hall.log" "client ended")
awk -v a="$dropped" -v b="$ended" 'BEGIN { exit !(b - a >= 0 && b - a < 4.5) }' || fail "ended at $ended, dropped at $dropped"
server_passes 20
[ "$(grep -c "client connected" "$OUT/server.record")" -eq 1 ] || fail "the client tried to reconnect"

pass
