# A hall leave while the client dials after a lost link stops the reconnection for good: the
# table goes idle, nothing is dialed, no message shows and the client does not end for 120 s;
# the hall's connect then takes it to the table again, and the player-left command naming the
# own account ends it.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/reconnect_leave_stops.scn"
start_hall
wait_note "seated: the link drops" 60
wait_note "the hall leaves" 20
hall_say "post leave"
wait_for "$OUT/hall.log" "client>hall 0x400" 10 || fail "the leave was not answered with TableMsgIdle"
wait_note "the hall connects" 140
grep -q "message box" "$OUT/hall.out" && fail "a message box showed: $(grep 'message box' "$OUT/hall.out")"
is_own "$HALL_PID" || fail "the client ended while idle"
connect_and_own_left_ends
pass
