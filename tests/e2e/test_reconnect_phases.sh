# The link drops right after the login answer, and during the settlement: each time the client
# reconnects with the reconnect packet and the table goes on (seated again; the report written
# and the ready sent), with no message box.
source "$(dirname "$0")/lib.sh"
start_display
MAIN_OUT=$OUT
for phase in after_login settlement; do
  OUT=$MAIN_OUT/$phase
  mkdir -p "$OUT"
  start_server "$E2E_SCENARIOS/reconnect_$phase.scn"
  start_hall
  [ $phase = settlement ] && { wait_note "the report is shown" 120; screenshot "$OUT/report.png"; }
  server_passes 120
  wait_exit "$HALL_PID" 20
  [ $? -eq 124 ] && fail "$phase: the client did not end at the player-left command"
  [ "$(grep -c "client connected" "$OUT/server.record")" -eq 2 ] || fail "$phase: not two connections"
  [ "$(message_boxes)" -eq 0 ] || fail "$phase: a message box showed"
done
OUT=$MAIN_OUT
pass
