# The seat-shuffle page at a table with random seats: Start fetches the advert address with
# ".gamead" from the test's web server and shows the page under the shuffle banner (its width,
# twice its height); a right click on the page opens no menu window; the seat draw and the
# hand's start hide it; a table status with the shuffle flag shows it again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/web.sh"
page="#00ffff"
start_display
start_web --page /ad="#ff00ff" --page /ad.gamead="$page"
start_server "$E2E_SCENARIOS/web_shuffle.scn" --var ad="http://127.0.0.1:$WEB_PORT/ad"
start_hall

wait_for "$OUT/server.record" "note random seats" 60 || fail "the table did not mark the seats random"
sleep 2
client_geometry
screenshot "$OUT/before-start.png"
[ "$(colour_count "$OUT/before-start.png" "$page")" -eq 0 ] || fail "the shuffle page shows before Start"
grep -q "gamead" "$OUT/web.log" && fail "the shuffle page was fetched before Start"

# Start (继续) on the button bar: the table 8 px in and 20 px down, the button at 718, 699.
# It opens once the hand's settlement is through, which takes longer on a busy machine: the
# click is made again until the ready goes out (a pressed Start takes no further clicks).
xdotool mousemove $((wx + 8 + 718 + 30)) $((wy + 20 + 699 + 14))
sleep 0.3
for i in 1 2 3 4 5; do
  xdotool click 1
  wait_for "$OUT/server.record" "note started" 2 && break
done
grep -q "note started" "$OUT/server.record" || fail "Start sent no ready"
wait_for "$OUT/web.log" "GET /ad.gamead " 10 || fail "the shuffle page was not fetched"
box=$(wait_colour "$OUT/shuffle.png" "$page" 25) || fail "the shuffle page is not drawn"
# Under the banner (136, 520; 752 x 40): 752 x 80.
want="$((wx + 8 + 136)) $((wy + 20 + 560)) 752 80"
[ "$box" = "$want" ] || fail "the shuffle page is drawn at $box, not at $want"
read -r bx by bw bh <<<"$box"

# A right click on the page: no window opens (a context menu is a window of its own).
opened=$(right_click_opens $((bx + bw / 2)) $((by + bh / 2)))
screenshot "$OUT/right-click.png"
grep -q "note the hand starts" "$OUT/server.record" && fail "the hand started before the test had looked"
[ -z "$opened" ] || fail "a window opened on the right click: $opened"
[ "$(colour_count "$OUT/right-click.png" "$page")" -eq $((bw * bh)) ] || fail "something covers the page after the right click"

wait_for "$OUT/server.record" "note the hand starts" 60 || fail "the hand did not start"
for i in $(seq 1 20); do
  screenshot "$OUT/hand-started.png"
  [ "$(colour_count "$OUT/hand-started.png" "$page")" -eq 0 ] && break
  sleep 0.25
done
[ "$(colour_count "$OUT/hand-started.png" "$page")" -eq 0 ] || fail "the shuffle page still shows at the hand's start"
wait_for "$OUT/server.record" "note shuffle by status" 20 || fail "no table status with the shuffle flag"
box=$(wait_colour "$OUT/by-status.png" "$page" 20) || fail "the table status did not show the shuffle page"
[ "$box" = "$want" ] || fail "the shuffle page is drawn at $box by the status, not at $want"
[ "$(grep -c "GET /ad.gamead " "$OUT/web.log")" -eq 2 ] || fail "the status did not load the shuffle page anew"
server_passes 30
pass
