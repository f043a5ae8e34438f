# After a hall leave, the idle table and a new hall connect, the player-left command naming the
# own account still ends the client.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/leave_connect_own_left.scn"
start_hall
wait_note "the hall leaves" 60
hall_say "post leave"
wait_note "the hall connects" 30
connect_and_own_left_ends
pass
