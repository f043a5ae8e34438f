# A steady stream of 200 packets at 20 a second and a burst of 1,000: the client reads every one
# of them in order and stays at the table until the last packet names it as gone.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/packet_stream.scn"
start_hall
server_passes 280
sent=$(grep -cE "S>C #[0-9]+ cmd=19 " "$OUT/server.record")
[ "$sent" -eq 1200 ] || fail "the server sent $sent chat packets, not 1200"
gone=$(time_of "$OUT/server.record" "S>C #[0-9]+ cmd=21 ")
wait_exit "$HALL_PID" 15 || true
ended=$(time_of "$OUT/hall.log" "client ended")
[ -n "$ended" ] || fail "the client did not end"
earlier "$gone" "$ended" || fail "the client ended ($ended) before it was named as gone ($gone)"
pass
