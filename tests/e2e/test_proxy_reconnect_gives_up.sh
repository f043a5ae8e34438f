# Through a SOCKS5 proxy (microsocks) the link drops and the server refuses every connection:
# each reconnection attempt fails at the proxy's CONNECT without a message box of its own;
# after the Part's 21 attempts (about 66 s) one message "重连失败，请检查您的网络！" shows and,
# once it is pressed, the client ends.
source "$(dirname "$0")/lib.sh"
start_display
start_proxy tableuser "pw-Zq81x"
start_server "$E2E_SCENARIOS/reconnect_gives_up.scn"
start_hall --proxy 127.0.0.1:$PROXY_PORT --proxy-user tableuser --proxy-password "pw-Zq81x"
wait_for "$OUT/server.record" "note the link drops for good" 60 || { tail -5 "$OUT/server.out" >&2; fail "not seated"; }
dropped=$(date +%s)
wait_for "$OUT/hall.out" "dwrx: message box:" 90 || fail "no message after 90 s"
took=$(( $(date +%s) - dropped ))
echo "the message after ${took}s: $(grep 'message box' "$OUT/hall.out")"
[ "$took" -ge 55 ] && [ "$took" -le 80 ] || fail "the client gave up after ${took}s, not after about 66 s"
[ "$(message_boxes)" -eq 1 ] || fail "$(message_boxes) message boxes"
grep -q "dwrx: message box: 重连失败，请检查您的网络！" "$OUT/hall.out" || fail "not the give-up message"
sleep 0.5
screenshot "$OUT/gave-up.png"
dismiss_box || fail "no box to dismiss"
wait_exit "$HALL_PID" 15
[ $? -eq 124 ] && fail "the client did not end after the give-up message"
grep -q "client>hall syscommand restore" "$OUT/hall.log" || fail "the hall was not restored"
pass
