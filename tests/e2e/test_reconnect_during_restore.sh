# A link that drops during the restore itself is dialed again; the second restore starts over
# and the table stands with the own hand face up and sorted, and the hand goes on.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/reconnect_during_restore.scn"
start_hall
wait_note "the table is restored" 120
screenshot "$OUT/restored.png"
client_geometry
own_hand_shows "$OUT/restored.png" $((wx + 8 + 19 + 48 * 4)) $((wy + 20 + 564)) 5p 5p 7p 8p 9p 1m 2m 3m 9s 9s E E Gd
server_passes 60
[ "$(grep -c "client connected" "$OUT/server.record")" -eq 3 ] || fail "not three connections"
pass
