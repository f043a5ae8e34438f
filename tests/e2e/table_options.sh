# The table's option markers and words on a screen of the given size (test_table_options at
# full scale in a framed window, test_table_options_small on an 800 x 600 screen at the small
# scale), photographed at the moments table_options.scn marks: the three option captions in
# the table's middle, the phrase buttons showing their pictures before any hover, the wealth
# and base-score plaques with their figures beside their captions, not over them, and the word
# of a 上台 discard in the discarder's bubble.
# Usage: table_options.sh WIDTHxHEIGHT
source "$(dirname "$0")/lib.sh"
size=$1
start_display "$size"
start_server "$E2E_SCENARIOS/table_options.scn"
start_hall

# count SHOT X Y W H EXPR: how many pixels of the area satisfy the fx expression (r, g, b in 0..1).
count() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -fx "$6" -format "%[fx:round(mean*w*h)]" info:
}
at_least() { [ "$3" -ge "$1" ] || fail "$2: $3, want at least $1"; }
at_most() { [ "$3" -le "$1" ] || fail "$2: $3, want at most $1"; }
moment() {
  wait_for "$OUT/server.record" "note $1" 90 || fail "the scenario did not reach: $1"
}

win=$(client_window) || fail "no window titled dwrx"
read -r wx wy ww wh < <(window_geometry "$win")
# The table's corner and scale: framed at full scale on a large screen, the whole window at
# 0.78125 on a small one.
if [ "$size" = 800x600 ]; then
  tx=$wx ty=$wy sc=0.78125
else
  tx=$((wx + 8)) ty=$((wy + 20)) sc=1
fi
at() { awk -v v="$1" -v s="$sc" -v d="${2:-0}" 'BEGIN { printf "%d", v * s + d + 0.5 }'; }
small=$([ "$sc" = 1 ] && echo 0 || echo 1)
DESIGN=$E2E_ROOT/resources/design
PICTURES=$E2E_ROOT/resources/pictures

# best_place SHOT X Y W H PICTURE PX PY: "DX DY DISTANCE", the offset within a pixel at which
# the W x H piece of the picture at PX, PY lies nearest to the screenshot at X, Y (controls
# placed at fractions of a pixel), and its distance.
best_place() {
  local best="0 0 9" dx dy d
  for dx in -1 0 1; do
    for dy in -1 0 1; do
      d=$(piece_distance "$1" $(($2 + dx)) $(($3 + dy)) "$4" "$5" "$6" "$7" "$8" "$4" "$5")
      below "$d" "${best##* }" && best="$dx $dy $d"
    done
  done
  echo "$best"
}

# ---- between the seating and the hand: the three option captions in white at 424, 280 / 312
# / 344 (on the small table 424 x 0.78125 - 10, the tops scaled), each 179 x 27
moment "the options are shown"
sleep 1
shot=$OUT/options-$size.png
screenshot "$shot"
WHITE='(r>0.85&&g>0.85&&b>0.85)?1:0'
left=$(( small ? $(at 424 -10) : 424 ))
for i in 0 1 2; do
  top=$(at $((280 + 32 * i)))
  at_least 60 "white caption pixels of option caption $i" "$(count "$shot" $((tx + left)) $((ty + top)) 179 27 "$WHITE")"
done

# The phrase buttons at 640, 659 and 640, 675 show their normal pictures 500 and 502 before the
# pointer has been near them (compared over the place each has on the table).
for b in "1 659 500" "2 675 502"; do
  read -r n top pic <<<"$b"
  w=$(at 57) h=$(at 13)
  read -r _ _ d < <(best_place "$shot" $((tx + $(at 640))) $((ty + $(at $top))) "$w" "$h" "$PICTURES/$pic.gif" 0 0)
  echo "phrase button $n: distance $d"
  below "$d" 0.1 || fail "phrase button $n does not show picture $pic (distance $d)"
done

# plaque_whole SHOT NAME LEFT TOP FIGURE_LEFT: the plaque picture NAME (80 x 29, drawn at its
# natural size at both scales) at LEFT, TOP with its figure (yellow, from FIGURE_LEFT): the
# figure shows, and every pixel of the plaque's gold caption shows as the picture has it, none
# covered by the figure.
plaque_whole() {
  local shot=$1 name=$2 x=$(($3 + tx)) y=$(($4 + ty)) fx=$(($5 + tx)) dx dy d
  # The caption's side without the plaque's rounded rim, where the table shows through.
  read -r dx dy d < <(best_place "$shot" $((x + 3)) $((y + 3)) 33 23 "$DESIGN/$name.gif" 3 3)
  echo "$name: the caption's side at distance $d"
  below "$d" 0.1 || fail "$name's caption side does not show its picture (distance $d)"
  x=$((x + dx)) y=$((y + dy))
  convert "$shot" -crop "80x29+${x}+${y}" +repage -alpha off "$OUT/plaque.png"
  convert "$DESIGN/$name.gif" -alpha off -fx '(r>0.8&&g>0.6&&b<0.55)?1:0' "$OUT/caption-mask.png"
  convert "$OUT/plaque.png" \( "$DESIGN/$name.gif" -alpha off \) -compose difference -composite \
    -colorspace gray -threshold 15% "$OUT/plaque-diff.png"
  at_least 60 "gold caption pixels of the $name picture" \
    "$(convert "$OUT/caption-mask.png" -format "%[fx:round(mean*w*h)]" info:)"
  d=$(convert "$OUT/plaque-diff.png" "$OUT/caption-mask.png" -compose multiply -composite -format "%[fx:round(mean*w*h)]" info:)
  echo "$name: $d caption pixels covered"
  at_most 0 "caption pixels of $name covered" "$d"
  at_least 25 "yellow figure pixels on $name" \
    "$(count "$shot" "$fx" "$y" 40 28 '(r>0.85&&g>0.85&&b<0.4)?1:0')"
}
# The figure's left: 56, on the small table 56 x 0.78125 + 8.
figure_left=$(( small ? $(at 56 8) : 56 ))
plaque_whole "$shot" Imgwealth "$(at 4)" "$(at 617)" "$figure_left"

# ---- the hand with doubled dice: the base figure 7 on its plaque; then dave's 上台, its word
# picture 506 (84 x 27) in the middle of his bubble (at 8, 280 scaled, 120 x 100 at both
# scales), in red letters two characters wide.
moment "dave played 上台"
sleep 0.5
shot=$OUT/shangtai-$size.png
screenshot "$shot"
plaque_whole "$shot" imgBeishu "$(at 4)" "$(at 585)" "$figure_left"
plaque_whole "$shot" Imgwealth "$(at 4)" "$(at 617)" "$figure_left"

# The word's picture has a transparent outside: the place is compared with itself with the
# picture laid over it.
overlaid_distance() {  # SHOT X Y PICTURE
  local w h
  read -r w h < <(identify -format "%w %h" "$4")
  convert "$1" -crop "${w}x${h}+${2}+${3}" +repage -alpha off "$OUT/place.png"
  convert "$OUT/place.png" "$4" -composite "$OUT/overlaid.png"
  compare -metric RMSE "$OUT/place.png" "$OUT/overlaid.png" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'
}
wordx=$((tx + $(at 8 18))) wordy=$((ty + $(at 280 36.5)))
best="0 0 9"
for dx in -1 0 1; do
  for dy in -1 0 1; do
    d=$(overlaid_distance "$shot" $((wordx + dx)) $((wordy + dy)) "$PICTURES/506.gif")
    below "$d" "${best##* }" && best="$dx $dy $d"
  done
done
read -r dx dy d <<<"$best"
echo "上台 word: distance $d"
below "$d" 0.05 || fail "the 上台 word does not show picture 506 at its place (distance $d)"
# Square characters: two side by side are about twice as wide as high, three about three times.
read -r lw lh < <(convert "$shot" -crop "84x27+$((wordx + dx))+$((wordy + dy))" +repage -alpha off \
  -fx '(r>0.6&&g<0.4&&b<0.35)?1:0' -trim -format "%w %h" info:)
echo "上台 word: red letters ${lw} x ${lh}"
awk -v w="$lw" -v h="$lh" 'BEGIN { exit !(h >= 10 && w <= 2.3 * h) }' ||
  fail "the 上台 word's letters are ${lw} x ${lh}: not two characters"

server_passes 60
pass
