# Advert pages that never answer: the hall's leave between hands while the page still loads
# takes the client off the table and to idle, the hall's connect logs it in again (a second
# page starts loading), and with the hall's window closed the server's drop ends the client
# while that page still loads: cleanly (exit code 0), and the browser engine's processes end
# with it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/web.sh"
start_display
start_web --hang /slow
slow="http://127.0.0.1:$WEB_PORT/slow"
start_server "$E2E_SCENARIOS/web_advert_again.scn" --var ad="$slow" --var ad2="$slow" --var hold2=3s
start_hall

wait_for "$OUT/web.log" "GET /slow " 20 || fail "the advert page was not asked for"
wait_for "$OUT/server.record" "note the hand is over" 60 || fail "the hand did not end"
engine=$(engine_processes)
[ -n "$engine" ] || fail "no browser engine below the client"
hall_say "post leave"
wait_for "$OUT/server.record" "ok .*the client closed the connection" 20 || fail "the client did not leave"
wait_for "$OUT/hall.log" "0x400 TableMsgIdle" 10 || fail "the client did not go idle"
sleep 1
kill -0 "$(client_pid)" 2>/dev/null || fail "the client ended on the leave"
hall_say "post connect"
wait_for "$OUT/server.record" "note logged in again" 30 || fail "no second login"
wait_for "$OUT/web.log" "GET /slow .*" 10 || fail "no page asked for"
for i in $(seq 1 50); do
  [ "$(grep -c "GET /slow " "$OUT/web.log")" -ge 2 ] && break
  sleep 0.1
done
[ "$(grep -c "GET /slow " "$OUT/web.log")" -ge 2 ] || fail "the second login did not ask for its page"
hall_say close
wait_exit "$HALL_PID" 20 || fail "the client did not end after the drop"
grep -q "client ended code=0" "$OUT/hall.log" || fail "$(grep "client ended" "$OUT/hall.log")"
gone_within "$engine" 10 || fail "browser engine processes left behind"
grep -Ei "segmentation|aborted|core dumped|fatal" "$OUT/hall.out" && fail "the client's end was not clean"
server_passes 20
pass
