# An advert page that asks for dialogs of every kind gets none, and the table goes on under it:
# its alerts, questions and prompts in a loop, and on the player's click on the panel a file
# chooser, a colour chooser and a reload of a page with a leave handler (which would ask
# whether to leave). No window opens, the own tile clicked on the own turn reaches the server
# as the discard, and SIGTERM ends the client cleanly. Then, on a second table, the server's
# drop (the hall's window closed) ends a client under such a page cleanly too.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/web.sh"
base=$OUT
colour="#ff00ff"
asks="setInterval(function(){alert('a');confirm('b');prompt('c','d')},300);"
on_click="onbeforeunload=function(){return 'stay'};
document.onclick=function(){document.onclick=null;var f=document.createElement('input');f.type='file';f.click();
var c=document.createElement('input');c.type='color';document.body.appendChild(c);c.click();
setTimeout(function(){location.reload()},300)};"

# no_window_opens WHAT: for 3 s no window shows but the table's and the hall's.
no_window_opens() {
  local i w others
  for i in $(seq 1 6); do
    others=$(for w in $(mapped_windows); do xwininfo -id "$w" | sed -n 's/^xwininfo: Window id: //p'; done |
      grep -Ev '"(dwrx|Pelmora)"$')
    [ -z "$others" ] || fail "a window opened $1: $others"
    sleep 0.5
  done
}

# ends_cleanly: test-hall saw the client end with code 0, and it said nothing of a crash.
ends_cleanly() {
  wait_exit "$HALL_PID" 20 || fail "test-hall did not end"
  grep -q "client ended code=0" "$OUT/hall.log" || fail "the client's end: $(grep "client ended" "$OUT/hall.log" | head -1)"
  grep -Ei "corruption|free\(\)|segmentation|aborted|AddressSanitizer" "$OUT/hall.out" && fail "the client's end was not clean"
  return 0
}

OUT=$base/term
mkdir -p "$OUT"
start_display
start_web --page /ad="$colour" --script "/ad=$asks$on_click"
start_server "$E2E_SCENARIOS/whole_hand.scn" --var ad="http://127.0.0.1:$WEB_PORT/ad" --var discardturn=15 --var first=5p
start_hall
wait_for "$OUT/server.record" "note the deal is over" 60 || fail "the deal did not finish"
box=$(wait_colour "$OUT/advert.png" "$colour" 10) || fail "the advert did not show"
no_window_opens "under the page's alerts"
read -r bx by bw bh <<<"$box"
xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 1
no_window_opens "on the click on the panel"
wait_for "$OUT/web.log" "GET /ad .*" 5
[ "$(grep -c "GET /ad " "$OUT/web.log")" -ge 2 ] || fail "the page's reload did not happen"
# The own turn (as test_deal_screenshot_and_click): the first tile of the hand, 5p.
win=$(client_window) || fail "no window titled dwrx"
read -r wx wy ww wh < <(window_geometry "$win")
for i in $(seq 1 400); do
  [ "$(grep -cE "S>C #[0-9]+ cmd=6 seat=1 " "$OUT/server.record")" -ge 2 ] && break
  sleep 0.1
done
sleep 1
xdotool mousemove $((wx + 8 + 19 + 48 * 4 + 24)) $((wy + 20 + 564 + 38)) click 1
wait_for "$OUT/server.record" "ok .*whole_hand.scn:[0-9]+ discard 5p plain" 20 || fail "the clicked 5p was not the discard"
kill -TERM "$(client_pid)"
ends_cleanly

OUT=$base/drop
mkdir -p "$OUT"
start_web --page /ad="$colour" --script "/ad=$asks"
start_server "$E2E_SCENARIOS/web_advert.scn" --var ad="http://127.0.0.1:$WEB_PORT/ad"
start_hall
wait_colour "$OUT/advert.png" "$colour" 30 >/dev/null || fail "the advert did not show"
sleep 1
hall_say close
wait_for "$OUT/server.record" "note the game goes on" 60 || fail "the game did not go on"
ends_cleanly
server_passes 20
pass
