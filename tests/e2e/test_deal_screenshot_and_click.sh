# After the deal the screenshot shows the own thirteen tiles where the layout puts them, sorted,
# each the picture of its tile; then a tile clicked with xdotool on the own turn reaches the
# server as the discard of that tile (the pass the turn still owed goes first).
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/whole_hand.scn" --var discardturn=15 --var first=5p
start_hall

wait_for "$OUT/server.record" "note the deal is over" 60 || fail "the deal did not finish"
sleep 0.5
screenshot "$OUT/after-deal.png"
client_geometry
echo "table window at $wx,$wy size ${ww}x$wh"
[ "$ww" -eq 1040 ] && [ "$wh" -eq 796 ] || fail "the table window is ${ww}x$wh, not 1040x796 on a 1280x1024 screen"

# The own hand at full scale: the table 8 px in and 20 px down the window, the hand from 19 px
# and slot 4 (the first four slots are kept for melds), tiles 48 px apart, 48 x 77 px.
left=$((wx + 8 + 19 + 48 * 4)) top=$((wy + 20 + 564))

# The own turn after the draw of West: click the first tile of the hand (5p).
n=0
for i in $(seq 1 400); do
  n=$(grep -cE "S>C #[0-9]+ cmd=6 seat=1 " "$OUT/server.record")
  [ "$n" -ge 2 ] && break
  sleep 0.1
done
[ "$n" -ge 2 ] || fail "no own turn came"
sleep 1.5
screenshot "$OUT/own-turn.png"
xdotool mousemove $((left + 24)) $((top + 38)) click 1
server_passes 120
grep -qE "ok .*whole_hand.scn:[0-9]+ discard 5p plain" "$OUT/server.record" || fail "the clicked 5p was not the discard"

# The screenshot after the deal, looked at once the hand is over: each of the 13 places holds
# the picture of its tile, nearer to it than to any other tile of the hand.
own_hand_shows "$OUT/after-deal.png" $left $top 5p 5p 7p 8p 9p 1m 2m 3m 9s 9s E E Gd
# Beside the hand the table's green shows: no tile before the first place or after the 13th.
for x in $((left - 40)) $((left + 48 * 13 + 8)); do
  b=$(mean_brightness "$OUT/after-deal.png" $x $((top + 10)) 30 55)
  awk -v b="$b" 'BEGIN { exit !(b + 0 < 0.45) }' || fail "a tile where none should be, at $x,$top (brightness $b)"
done

pass
