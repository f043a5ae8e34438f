# The other seats' claim bubbles as claim_bubbles.scn shows them, at full scale and on an
# 800 x 600 screen (the small table): the right seat's 上台 bubble and its 胡 bubble whole on
# the table, their tails clear of the table's right edge and the window frame; the word in
# the middle of its bubble; and the opposite seat's 碰 bubble with its word in front of the
# countdown clock that her turn brings up beside it.
source "$(dirname "$0")/lib.sh"
DESIGN=$E2E_ROOT/resources/design
PICTURES=$E2E_ROOT/resources/pictures

# near WHAT SHOT X Y W H PICTURE PX PY LIMIT: the W x H piece of the picture at PX, PY shows
# at X, Y of the screenshot, give or take a pixel (bubbles stand at fractions of a pixel).
near() {
  local d
  d=$(best_piece_distance "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9" "$5" "$6")
  echo "$1: distance $d"
  below "$d" "${10}" || fail "$1: not shown at $3,$4 (distance $d, limit ${10})"
}

RED='(r>0.55&&g<0.4&&b<0.35)?1:0'
# reds IMAGE [CROP]: how many pixels of the image (or of its crop WxH+X+Y) are the word's red.
reds() {
  convert "$1" ${2:+-crop "$2" +repage} -alpha off -fx "$RED" -format "%[fx:round(mean*w*h)]" info:
}

# word_in_middle WHAT SHOT X Y: the red of the word in the 120 x 100 bubble at X, Y is centred
# in it (its box's middle within 6 pixels of the bubble's). Only the inside of the bubble is
# looked at, 8 pixels in from its edges, where nothing behind it shows through.
word_in_middle() {
  local box w h bx by cx cy
  box=$(convert "$2" -crop "104x84+$(($3 + 8))+$(($4 + 8))" +repage -alpha off -fx "$RED" \
    -threshold 50% -trim -format '%w %h %X %Y' info: 2>/dev/null)
  read -r w h bx by <<<"$box"
  cx=$(( 8 + ${bx#+} + w / 2 )) cy=$(( 8 + ${by#+} + h / 2 ))
  echo "$1: word ${w}x$h at +${bx#+},+${by#+}, middle $cx,$cy"
  [ "$w" -ge 10 ] && [ "$w" -lt 120 ] || fail "$1: no word in the bubble"
  [ $(( (cx - 60) * (cx - 60) + (cy - 50) * (cy - 50) )) -le 36 ] ||
    fail "$1: the word's middle is at $cx,$cy of the bubble, not near 60,50"
}

# s V: V design pixels at the table's scale, as the table places them (a fraction dropped).
s() { awk -v v="$1" -v k="$SCALE" 'BEGIN { printf "%d", v * k }'; }

# right_bubble NOTE WHAT SHOT: at the scenario's note, the right seat's bubble at $rx, $ry.
right_bubble() {
  wait_note "$1" 60
  sleep 0.3
  screenshot "$3"
  near "$2 bubble's tail" "$3" $((rx + 100)) $((ry + 5)) 20 60 "$DESIGN/Speak2.gif" 100 5 0.12
  word_in_middle "$2 bubble" "$3" $rx $ry
}

# play SIZE TABLE_X TABLE_Y SCALE
play() {
  local size=$1 tx=$2 ty=$3 shot rx ry ox oy want got
  SCALE=$4
  start_display "$size"
  start_server "$E2E_SCENARIOS/claim_bubbles.scn"
  start_hall
  # The right seat's bubble (120 x 100 at 936, 280, brought in to end 8 pixels before the
  # table's right edge): its tail (its right 20 columns) shows whole on the table, the word in
  # its middle.
  rx=$((tx + $(s 1016) - 120)) ry=$((ty + $(s 280)))
  right_bubble "bob's 上台 bubble shows" "$size 上台" "$OUT/shangtai-$size.png"

  # The opposite seat's bubble, at 0.8 of her avatar and 60, 65 on (design pixels), with 碰
  # whole in its middle, in front of the clock that stands at 20 left of her avatar and 40
  # above the dealer plaque.
  wait_note "carol's 碰 bubble shows beside her clock" 60
  sleep 0.3
  shot=$OUT/pong-$size.png
  screenshot "$shot"
  ox=$((tx + $(s 350) + $(s 56) - $(s 60))) oy=$((ty + $(s 15) + $(s 49) + $(s 65)))
  word_in_middle "$size 碰 bubble" "$shot" $ox $oy
  want=$(reds "$PICTURES/184.gif") got=$(reds "$shot" "104x84+$((ox + 8))+$((oy + 8))")
  echo "$size 碰 word: $got red pixels, the picture $want"
  [ $((got * 10)) -ge $((want * 9)) ] || fail "$size 碰 word: $got red pixels of the picture's $want show"
  # The part of the bubble left of the word, where the clock stands behind it.
  near "$size 碰 bubble over the clock" "$shot" $((ox + 8)) $((oy + 30)) 22 40 "$DESIGN/Speak1.gif" 8 30 0.12

  # The right seat's win: 胡 in the middle of its bubble.
  right_bubble "bob's 胡 bubble shows" "$size 胡" "$OUT/win-$size.png"
  server_passes 60
}

at_both_scales play
pass
