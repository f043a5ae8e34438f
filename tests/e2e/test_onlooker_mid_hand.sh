# An onlooker who joins mid-hand sees the watched hand in its places, from the first hand
# place on, as standing backs.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/onlooker_mid_hand.scn"
start_hall --watch 30
wait_note "the onlooker's table is restored" 60
sleep 1
screenshot "$OUT/restored.png"
win=$(client_window) || true
[ -n "$win" ] || fail "no window titled dwrx"
read -r wx wy ww wh < <(window_geometry "$win")
# The watched hand: thirteen standing backs from hand place 4 (the table 8 px in and 20 px
# down the window, places 48 px apart): the backs are brighter than the table's green, which
# shows before and after them.
left=$((wx + 8 + 19 + 48 * 4)) top=$((wy + 20 + 564))
for k in $(seq 0 12); do
  b=$(mean_brightness "$OUT/restored.png" $((left + 48 * k + 9)) $((top + 10)) 30 55)
  awk -v b="$b" 'BEGIN { exit !(b + 0 >= 0.38) }' || fail "no tile at hand place $((4 + k)) (brightness $b)"
done
for x in $((left - 40)) $((left + 48 * 13 + 8)); do
  b=$(mean_brightness "$OUT/restored.png" $x $((top + 10)) 30 55)
  awk -v b="$b" 'BEGIN { exit !(b + 0 < 0.38) }' || fail "a tile where none should be, at $x,$top (brightness $b)"
done
pass
