# The hall's idle message while the client dials mid-hand after a lost link stops the
# reconnection: nothing is dialed and no message shows; the hall's connect takes the client to
# the table again, and the player-left command naming the own account ends it.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/reconnect_idle_stops.scn"
start_hall
wait_note "mid-hand: the link drops" 60
wait_note "the hall sends idle" 20
hall_say "post idle"
wait_note "the hall connects" 40
grep -q "message box" "$OUT/hall.out" && fail "a message box showed: $(grep 'message box' "$OUT/hall.out")"
is_own "$HALL_PID" || fail "the client ended while idle"
connect_and_own_left_ends
pass
