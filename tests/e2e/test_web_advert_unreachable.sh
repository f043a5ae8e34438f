# An advert address that cannot be reached (nothing listens on its port) leaves no panel on the
# table, and the link and the game go on. After the hall's leave and connect, the second login
# answer names a page that loads: the client fetches it, but the panel stays hidden for the
# rest of the run.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/web.sh"
colour="#ff00ff"
start_display
start_web --page /ad="$colour"
dead=$(free_port) || fail "no free port"
start_server "$E2E_SCENARIOS/web_advert_again.scn" --var ad="http://127.0.0.1:$dead/ad" \
  --var ad2="http://127.0.0.1:$WEB_PORT/ad"
start_hall

# no_panel SHOT: neither the page's colour nor a blank panel at the advert's place (full scale:
# 8 + 938, 20 + 682, 82 x 80).
no_panel() {
  [ "$(colour_count "$1" "$colour")" -eq 0 ] || fail "the advert page is drawn ($1)"
  convert "$1" -crop 82x80+946+702 +repage "$OUT/place.png"
  [ "$(colour_count "$OUT/place.png" "#ffffff")" -lt 400 ] || fail "a blank panel at the advert's place ($1)"
}

wait_for "$OUT/server.record" "note seated" 60 || fail "the table was not seated"
sleep 1
screenshot "$OUT/seated.png"
no_panel "$OUT/seated.png"
wait_for "$OUT/server.record" "note the game goes on" 60 || fail "the game did not go on after the failed page"
wait_for "$OUT/server.record" "note the hand is over" 20 || fail "the hand did not end"
hall_say "post leave"
wait_for "$OUT/server.record" "ok .*the client closed the connection" 20 || fail "the client did not leave"
sleep 1
hall_say "post connect"
wait_for "$OUT/server.record" "note logged in again" 30 || fail "no second login"
wait_for "$OUT/web.log" "GET /ad " 15 || fail "the second advert page was not fetched"
for i in 1 2 3 4 5 6; do
  sleep 0.5
  screenshot "$OUT/again-$i.png"
  no_panel "$OUT/again-$i.png"
done
[ -n "$(engine_processes)" ] || fail "no browser engine below the client"
server_passes 30
pass
