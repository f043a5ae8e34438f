# A claim prompt open when the link drops is closed with it: after the reconnection and the
# restore its countdown sends no pass for the claim the server has closed, its buttons are gone,
# and the next prompt is answered as usual.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/reconnect_claim_prompt.scn"
start_hall
wait_for "$OUT/server.record" "note the table is restored" 90 || { tail -5 "$OUT/server.out" >&2; fail "no restore"; }
sleep 2
screenshot "$OUT/restored.png"
server_passes 60
pass
