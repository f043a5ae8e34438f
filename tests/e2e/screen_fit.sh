# The table window on a screen of the given size (tests/e2e/run runs it as screen_fit_WxH for
# each size of tests/e2e/screen_sizes): its place and size as the screen fit gives them, the
# skinned frame whole where the fit paints one (its pieces at the window's edges, the caption
# and both title buttons inside the window), and at the small scale the table's panels inside
# the window and drawn at the small size.
# Usage: screen_fit.sh WIDTHxHEIGHT
source "$(dirname "$0")/lib.sh"
size=$1
sw=${size%x*} sh=${size#*x}
design=$E2E_ROOT/resources/design

start_display "$size"
start_server "$E2E_SCENARIOS/screen_fit.scn" --var hold=4s
start_hall
wait_for "$OUT/server.record" "note the deal is over" 60 || fail "the deal did not finish"
sleep 1
shot=$OUT/table-$size.png
screenshot "$shot"
server_passes 60

# The fit: up to 1040 x 796 with the frame; in a direction the screen does not exceed the
# table's 1024 x 768, the window takes the screen's size there.
ew=$(( sw > 1024 ? 1040 : sw )) eh=$(( sh > 768 ? 796 : sh ))
framed=$(( sw > 1024 || sh > 768 ))
small=$(( sw < 1024 || sh < 768 ))
win=$(client_window)
[ -n "$win" ] || fail "no window titled dwrx"
read -r wx wy ww wh < <(window_geometry "$win")
echo "window at $wx,$wy size ${ww}x$wh on a $size screen (framed $framed, small $small)"
[ "$wx $wy $ww $wh" = "0 0 $ew $eh" ] || fail "the window is ${ww}x$wh at $wx,$wy, not ${ew}x$eh at 0,0"

# best_distance X Y W H PICTURE PX PY: the smallest distance of the W x H piece of the picture
# at PX, PY from the screenshot at X, Y give or take a pixel (pieces placed at fractions of a
# pixel).
best_distance() {
  best_piece_distance "$shot" "$1" "$2" "$3" "$4" "$5" "$6" "$7" "$3" "$4"
}

# look_like WHAT DISTANCE LIMIT
look_like() {
  echo "$1: distance $2"
  below "$2" "$3" || fail "$1 does not show as it should (distance $2, limit $3)"
}

# edge_share SHOT X Y W H: the share of pairs of neighbouring pixels (side by side or one
# above the other) in the W x H area at X, Y whose grey levels differ by more than 40 %.
edge_share() {
  local h v
  h=$(convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray \( +clone -roll +1+0 \) \
    -compose difference -composite -crop "$(($4 - 1))x${5}+1+0" +repage -threshold 40% -format "%[fx:mean]" info:)
  v=$(convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray \( +clone -roll +0+1 \) \
    -compose difference -composite -crop "${4}x$(($5 - 1))+0+1" +repage -threshold 40% -format "%[fx:mean]" info:)
  awk -v h="$h" -v v="$v" 'BEGIN { print (h + v) / 2 }'
}

# look_sharp WHAT SHARE: a caption is sharp when its edge share is 0.14 or more (captions
# drawn pixel for pixel give about 0.2, blurred ones below 0.1).
look_sharp() {
  echo "$1: edge share $2"
  below "$2" 0.14 && fail "$1 is blurred (edge share $2, at least 0.14)"
  return 0
}

skin=$design/Skin.gif
if [ $framed -eq 1 ]; then
  # The right side piece of the skin is its columns 38 to 45, the title band rows 0 to 19 and
  # the bottom band rows 212 to 219. The icon and the close button cover the inner columns of
  # the top corners.
  if [ $sh -gt 768 ]; then
    look_like "top-left corner" "$(piece_distance "$shot" 0 0 3 20 "$skin" 0 0 3 20)" 0.05
    look_like "top-right corner" "$(piece_distance "$shot" $((ew - 4)) 0 4 20 "$skin" 42 0 4 20)" 0.05
    look_like "bottom-left corner" "$(piece_distance "$shot" 0 $((eh - 8)) 8 8 "$skin" 0 212 8 8)" 0.05
    look_like "bottom-right corner" "$(piece_distance "$shot" $((ew - 8)) $((eh - 8)) 8 8 "$skin" 38 212 8 8)" 0.05
  fi
  if [ $sw -gt 1024 ]; then
    look_like "left side" "$(piece_distance "$shot" 0 100 8 400 "$skin" 0 20 8 192)" 0.08
    look_like "right side" "$(piece_distance "$shot" $((ew - 8)) 100 8 400 "$skin" 38 20 8 192)" 0.08
  fi
  # The title buttons, 20 x 20 at 25 twips from the top: close 70 twips from the right edge,
  # minimise 30 twips left of it; compared without their outer pixel.
  close_left=$(( (ew * 15 - 300 - 70) / 15 )) min_left=$(( (ew * 15 - 300 - 70 - 300 - 30) / 15 ))
  look_like "close button" "$(best_distance $((close_left + 1)) 3 18 17 "$design/ImgClose1.gif" 1 1)" 0.08
  look_like "minimise button" "$(best_distance $((min_left + 1)) 3 18 17 "$design/ImgMin1.gif" 1 1)" 0.08
  # The caption "Quorvan麻将" in white right of the icon, where the title band shows (where the
  # table covers it, test_title_items checks where the icon and the caption stand).
  if [ $sh -gt 768 ]; then
    white=$(convert "$shot" -crop 90x16+20+2 +repage -alpha off -fx "min(r, min(g, b)) > 0.8" -format "%[fx:mean]" info:)
    echo "caption: white share $white"
    below 0.04 "$white" || fail "no caption in the title bar (white share $white)"
  fi
else
  # No frame: the table's background from the window's top left corner.
  look_like "table at the top left" "$(piece_distance "$shot" 0 0 60 12 "$design/Pic$((small ? 2 : 1)).gif" 0 0 60 12)" 0.08
fi

if [ $small -eq 1 ]; then
  # At the small scale (0.78125) the wild-tile panel (892, 92, 125 x 137 on the full table),
  # the box at the bottom right (936, 680, 82 x 80) and the button bar lie inside the window,
  # each its picture at the small size.
  s() { awk -v v="$1" 'BEGIN { printf "%d", v * 0.78125 + 0.999 }'; }
  px=$(( sw > 1024 ? 8 : 0 )) py=$(( sh > 768 ? 20 : 0 ))
  hx=$((px + $(s 892))) hy=$((py + $(s 92))) hw=$(( $(s 125) - 2 )) hh=$(( $(s 137) - 2 ))
  [ $((hx + hw)) -le $ew ] || fail "the wild-tile panel reaches past the window's right edge"
  # Its top part with the label above the tile slots, and the part below the slots: the panel
  # drawn at the small size, pixel for pixel, its title sharp.
  look_like "wild-tile panel, label" "$(best_distance $((hx + 1)) $((hy + 1)) $((hw - 2)) 45 "$design/small/Hexel.gif" 1 1)" 0.05
  look_sharp "wild-tile panel's title" "$(edge_share "$shot" $((hx + 18)) $((hy + 7)) 60 13)"
  look_like "wild-tile panel, below the tiles" "$(best_distance $((hx + 1)) $((hy + 94)) $((hw - 2)) 11 "$design/small/Hexel.gif" 1 94)" 0.05
  bx=$((px + $(s 936))) by=$((py + $(s 680))) bw=$(( $(s 82) - 2 )) bh=$(( $(s 80) - 2 ))
  [ $((bx + bw)) -le $ew ] && [ $((by + bh)) -le $eh ] || fail "the bottom-right box reaches past the window"
  look_like "bottom-right box" "$(piece_distance "$shot" $bx $by $bw $bh "$design/Bird.gif" 0 0 82 80)" 0.12
  # The captions of the button bar are sharp: in the middle of each button (two rows of four
  # from 648, 699 on the full table at a pitch of 70 and 32, the send button at 573, 730) at
  # least a share of the neighbouring pixels step from the caption's body to its outline at
  # once. A caption brought down from a larger picture, or resampled, blurs those steps into
  # ramps.
  for row in 0 1; do
    for col in 0 1 2 3; do
      cx=$((px + $(s $((648 + 70 * col))) + 5)) cy=$((py + $(s $((699 + 32 * row))) + 4))
      look_sharp "caption of bar button $((1 + col + 4 * row))" "$(edge_share "$shot" $cx $cy 32 14)"
    done
  done
  look_sharp "caption of the send button" "$(edge_share "$shot" $((px + $(s 573) + 4)) $((py + $(s 730) + 4)) 28 14)"
  # The send, chat and leave buttons are their pictures drawn at the small size, pixel for pixel
  # (compared without their outer two pixels, where the table shows through).
  r() { awk -v v="$1" 'BEGIN { printf "%d", v * 0.78125 + 0.5 }'; }
  small=$E2E_ROOT/resources/pictures/small
  look_like "send button" "$(best_distance $((px + $(r 573) + 2)) $((py + $(r 730) + 2)) 35 19 "$small/101.gif" 2 2)" 0.02
  look_like "chat button" "$(best_distance $((px + $(r 648) + 2)) $((py + $(r 699) + 2)) 43 19 "$small/381.gif" 2 2)" 0.02
  look_like "leave button" "$(best_distance $((px + $(r 858) + 2)) $((py + $(r 731) + 2)) 43 19 "$small/397.gif" 2 2)" 0.02
fi
pass
