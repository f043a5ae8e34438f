# An onlooker who joins mid-hand sees the watched hand in its places, from the first hand
# place on, as standing backs, also when the watched seat's packet comes first and the wall
# back is untouched (the rest of the wall then runs up to the first images the restore took);
# when the hand ends, the watched hand is laid open face up in the same places.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/onlooker_mid_hand.scn"
start_hall --watch 30
wait_note "the onlooker's table is restored" 60
sleep 1
screenshot "$OUT/restored.png"
client_geometry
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
wait_note "the hands are laid open" 30
sleep 1
screenshot "$OUT/revealed.png"
# Laid open, the watched tiles stand 60 px high (the size of a hand laid open) at the same places.
TILE_HEIGHT=60 own_hand_shows "$OUT/revealed.png" $left $top 5p 5p 7p 8p 9p 1m 2m 3m 9s 9s E E Gd
pass
