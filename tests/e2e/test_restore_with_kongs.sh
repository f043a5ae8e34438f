# A restore whose own seat holds two kongs and two pongs (tests/scenarios/17_restore_with_kongs):
# the melds lie in the meld row from its first place, each kong's fourth tile over the kong,
# and both concealed tiles of the turn stand face up at hand places 16 and 17, where a played
# hand with four melds keeps them; the time-out discards the newest of them, which the server
# takes (the scenario's expect). Then an onlooker watching a seat with the same melds
# (18_onlooker_restore_with_kongs) sees its two concealed tiles as standing backs at places 16
# and 17, and nothing after them.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$SCENARIOS/17_restore_with_kongs.scn"
start_hall
wait_note "the table is restored" 90
sleep 1
screenshot "$OUT/restored.png"
client_geometry
hand_x=$((wx + 8 + 19)) hand_y=$((wy + 20 + 564))
own_hand_shows "$OUT/restored.png" $((hand_x + 48 * 16)) $hand_y 3p 7s
# The meld row: meld place k is 43 px on from the one before, the tiles 45 x 56, lying faces.
melds=(9p 9p 9p 1m 1m 1m 5s 5s 5s W W W)
for k in "${!melds[@]}"; do
  pic=$(own_tile_picture "${melds[$k]}")
  pic=$(dirname "$pic")/$(( $(basename "$pic" .gif) - 4 * 36 )).gif
  # The kongs' middle places (2 and 5) show the fourth tile, 17 px higher.
  top=$hand_y
  [ $k -eq 1 ] || [ $k -eq 4 ] && top=$((hand_y - 17))
  d=$(picture_distance "$OUT/restored.png" $((hand_x + 43 * (k + 1))) $top 45 56 "$pic")
  below "$d" 0.25 || fail "meld place $((k + 1)) is not ${melds[$k]} (distance $d)"
done
wait_note "the own discard is taken" 60
server_passes 60
e2e_cleanup
E2E_PIDS=()

start_display
start_server "$SCENARIOS/18_onlooker_restore_with_kongs.scn"
# The scenario's onlooker command line, with the server's port as its fourth field.
line=$(sed -nE 's/^set commandline="([^"]*)".*/\1/p' "$SCENARIOS/18_onlooker_restore_with_kongs.scn")
start_hall --line "$(awk -v port="$PORT" 'BEGIN { FS = OFS = "$" } { $4 = port; print }' <<<"$line")"
wait_note "the onlooker's table is restored" 60
sleep 1
screenshot "$OUT/onlooker.png"
client_geometry
hand_x=$((wx + 8 + 19)) hand_y=$((wy + 20 + 564))
# A standing back is brighter than the table's green around it.
for k in 16 17 18; do
  b=$(mean_brightness "$OUT/onlooker.png" $((hand_x + 48 * k + 9)) $((hand_y + 10)) 30 55)
  if [ $k -lt 18 ]; then
    below 0.38 "$b" || fail "no watched tile at hand place $k (brightness $b)"
  else
    below "$b" 0.38 || fail "a watched tile at hand place $k (brightness $b)"
  fi
done
server_passes 60
pass
