# The server drops the link mid-hand: the client reconnects (command 28 with the ticket and the
# token), the table is restored from the server's restore packets, and the hand goes on to the
# client's own time-out discard of the tile it drew after the restore.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/reconnect_mid_hand.scn"
start_hall
wait_for "$OUT/server.record" "note the table is restored" 90 || { tail -5 "$OUT/server.out" >&2; fail "no restore"; }
screenshot "$OUT/restored.png"
wait_for "$OUT/server.record" "note the own discard after the restore" 60 || { tail -5 "$OUT/server.out" >&2; fail "no discard after the restore"; }
screenshot "$OUT/after-discard.png"
server_passes 60
closed=$(time_of "$OUT/server.record" "connection closed by the server")
again=$(time_of "$OUT/server.record" "ok .*reconnect alice")
awk -v a="$closed" -v b="$again" 'BEGIN { d = b - a; exit !(d >= 2 && d < 15) }' ||
  fail "the reconnection came $closed -> $again, not within a few seconds"
[ "$(grep -c "client connected" "$OUT/server.record")" -eq 2 ] || fail "not exactly two connections"
pass
