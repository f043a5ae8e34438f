# A table restored after a reconnection (reconnect_mid_hand.scn) shows the compass as the
# played table did before the link dropped, at full scale and on an 800 x 600 screen: the
# compass of the own seat index (picture 126 for seat bit 1) at 16, 88, 80 x 79 of the table.
source "$(dirname "$0")/lib.sh"
compass=$E2E_ROOT/resources/pictures/126.gif

# compass_shows WHAT SHOT X Y
compass_shows() {
  local d
  d=$(picture_distance "$2" "$3" "$4" 80 79 "$compass")
  echo "$1: compass distance $d"
  below "$d" 0.2 || fail "$1: no compass at $3,$4 (distance $d)"
}

# play SIZE TABLE_X TABLE_Y
play() {
  local size=$1 x=$(($2 + 16)) y=$(($3 + 88))
  start_display "$size"
  start_server "$E2E_SCENARIOS/reconnect_mid_hand.scn"
  start_hall
  wait_note "the deal is over" 90
  sleep 0.5
  screenshot "$OUT/played-$size.png"
  compass_shows "$size played" "$OUT/played-$size.png" $x $y
  wait_note "the table is restored" 90
  sleep 0.5
  screenshot "$OUT/restored-$size.png"
  compass_shows "$size restored" "$OUT/restored-$size.png" $x $y
  server_passes 60
}

at_both_scales play
pass
