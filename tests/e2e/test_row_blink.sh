# The newest row tile stays shown once its blink is over, also when the next discard comes
# right after the blink's third change hid it (row_blink.scn, each discard 1.6 s after the draw
# that laid the tile before it), when a claim takes a discard during a blink and the claimer
# discards at once, and when the hand ends on such a discard; at full scale and on an
# 800 x 600 screen. Each place is compared with the face of the tile that must lie there.
source "$(dirname "$0")/lib.sh"
PICTURES=$E2E_ROOT/resources/pictures

# s V: V design pixels at the table's scale, rounded.
s() { awk -v v="$1" -v k="$SCALE" 'BEGIN { printf "%d", v * k + 0.5 }'; }

# tile_shows WHAT SHOT X Y W H PICTURE: the tile (design place and size on the table) shows
# its face there, give or take a pixel.
tile_shows() {
  local pic=$PICTURES/$7.gif d
  d=$(best_piece_distance "$2" $((TX + $(s "$3"))) $((TY + $(s "$4"))) "$(s "$5")" "$(s "$6")" "$pic" 0 0 \
    "$(identify -format %w "$pic")" "$(identify -format %h "$pic")")
  echo "$1: distance $d"
  below "$d" 0.2 || fail "$1 does not show (distance $d)"
}

# at NOTE NAME: a screenshot once the scenario has reached the note.
at() {
  wait_note "$1" 60
  screenshot "$OUT/$2-$SIZE.png"
}

# play SIZE TABLE_X TABLE_Y SCALE
play() {
  SIZE=$1 TX=$2 TY=$3 SCALE=$4
  start_display "$SIZE"
  start_server "$E2E_SCENARIOS/row_blink.scn"
  start_hall
  # Faces lying at the left seat (view 1) and at the right one (view 3): 5p 268, 9p 272,
  # 7p 270, 3s 320. The left seat's row starts at 287, 238 and steps 5 left and 18 down; its
  # first meld's third tile lies at 133, 264; the right seat's row starts at 758, 438.
  at "dave's 5p lies in his row" discard
  tile_shows "$SIZE dave's 5p in his row" "$OUT/discard-$SIZE.png" 287 238 48 35 268
  at "dave's pong of 7p lies in his melds" claim
  tile_shows "$SIZE the claimed 7p in dave's meld" "$OUT/claim-$SIZE.png" 133 264 45 35 270
  tile_shows "$SIZE bob's 3s in his row" "$OUT/claim-$SIZE.png" 758 438 48 35 320
  at "the hand is won and dave's 9p lies in his row" won
  tile_shows "$SIZE dave's 9p in his row" "$OUT/won-$SIZE.png" 282 256 48 35 272
  at "the hand is won, later" won-later
  tile_shows "$SIZE dave's 9p in his row, later" "$OUT/won-later-$SIZE.png" 282 256 48 35 272
  server_passes 60
}

at_both_scales play
pass
