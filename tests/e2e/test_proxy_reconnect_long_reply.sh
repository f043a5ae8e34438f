# Through a SOCKS5 proxy the link drops mid-hand, and the proxy answers the first two
# reconnection attempts' CONNECT with a reply of 1,100 bytes: each is one failed attempt, with
# no message of its own; the third attempt gets through, and the table is restored and played
# on (the scenario of test_reconnect_mid_hand).
source "$(dirname "$0")/lib.sh"
start_display
start_fake_proxy relay-then-long-connect
start_server "$E2E_SCENARIOS/reconnect_mid_hand.scn"
start_hall --proxy 127.0.0.1:$PROXY_PORT --proxy-user tableuser --proxy-password "pw-Zq81x"
wait_for "$OUT/server.record" "note the table is restored" 90 || {
  tail -5 "$OUT/server.out" >&2
  fail "no restore: $(grep 'client ended' "$OUT/hall.log")"
}
sleep 1
screenshot "$OUT/restored.png"
server_passes 60
grep -c "^connection" "$OUT/proxy.log" | grep -qx 4 || fail "not four proxy connections: $(cat "$OUT/proxy.log")"
[ "$(grep -c "client connected" "$OUT/server.record")" -eq 2 ] || fail "not exactly two connections to the server"
[ "$(message_boxes)" -eq 0 ] || fail "a message box showed"
pass
