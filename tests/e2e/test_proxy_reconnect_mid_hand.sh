# The mid-hand reconnection and restore of test_reconnect_mid_hand, through a SOCKS5 proxy
# (microsocks) with user and password.
source "$(dirname "$0")/lib.sh"
start_display
start_proxy tableuser "pw-Zq81x"
start_server "$E2E_SCENARIOS/reconnect_mid_hand.scn"
start_hall --proxy 127.0.0.1:$PROXY_PORT --proxy-user tableuser --proxy-password "pw-Zq81x"
wait_for "$OUT/server.record" "note the table is restored" 90 || { tail -5 "$OUT/server.out" >&2; fail "no restore"; }
sleep 1
screenshot "$OUT/restored.png"
server_passes 60
[ "$(grep -c "client connected" "$OUT/server.record")" -eq 2 ] || fail "not exactly two connections"
[ "$(message_boxes)" -eq 0 ] || fail "a message box showed"
pass
