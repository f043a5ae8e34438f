# What the player sees at the table, photographed at the moments table_view.scn marks: the
# seat-shuffle banner with its caption, the player card (kept when the pointer goes straight
# to another avatar, closed by a move over the bare table), the seats' names after their
# empty title brackets, the start notice gone from the system lines at the hand's start, the
# dealer's wind on its plaque, a quick phrase's text in its bubble, the own turn's clock in the
# own panel counting down, the chat log at its share of the table, and the scoreboard with the
# four names and the win lines. Each check counts the pixels of the
# colour the thing is drawn in where it must stand, or compares the place with its picture.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/table_view.scn"
start_hall

# count SHOT X Y W H EXPR: how many pixels of the area satisfy the fx expression (r, g, b in 0..1).
count() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -fx "$6" -format "%[fx:round(mean*w*h)]" info:
}
# at_least N WHAT VALUE / at_most N WHAT VALUE: fail unless VALUE is at least / at most N.
at_least() { [ "$3" -ge "$1" ] || fail "$2: $3, want at least $1"; }
at_most() { [ "$3" -le "$1" ] || fail "$2: $3, want at most $1"; }
below() { awk -v a="$3" -v b="$1" 'BEGIN { exit !(a + 0 < b + 0) }' || fail "$2: $3, want below $1"; }
above() { awk -v a="$3" -v b="$1" 'BEGIN { exit !(a + 0 > b + 0) }' || fail "$2: $3, want above $1"; }
moment() {
  wait_for "$OUT/server.record" "note $1" 90 || fail "the scenario did not reach: $1"
}

DARK='(r+g+b<1.0)?1:0'
DESIGN=$E2E_ROOT/resources/design

# ---- the seat-shuffle screen: the dark banner across the table, its caption light on it
moment "the shuffle screen is up"
client_geometry
tx=$((wx + 8)) ty=$((wy + 20))  # the table's corner at full scale
sleep 0.8
screenshot "$OUT/shuffle.png"
at_least 15000 "dark banner pixels at 136..888, 520..560" \
  "$(count "$OUT/shuffle.png" $((tx + 144)) $((ty + 524)) 720 32 '(r+g+b<0.6)?1:0')"
at_least 300 "caption pixels on the banner's middle" \
  "$(count "$OUT/shuffle.png" $((tx + 436)) $((ty + 526)) 280 28 '(r>0.78&&g>0.6&&b<0.7)?1:0')"

# ---- the player card: Carol's (opposite); straight from her avatar onto Bob's (right) her
# card stays and his does not come; a move over the bare table closes it, and then Bob's
# avatar brings his. Cards stand under the avatars, a third of the table apart.
moment "the players' cards may be hovered"
card_distance() {  # SHOT SEAT: how far the card's place of that seat is from the card's picture
  picture_distance "$1" $((tx + 341 * ($2 - 1))) $((ty + 84)) 220 331 "$DESIGN/Information.gif"
}
xdotool mousemove $((tx + 385)) $((ty + 46))
sleep 1
screenshot "$OUT/card-carol.png"
below 0.2 "Carol's card at her place" "$(card_distance "$OUT/card-carol.png" 2)"
xdotool mousemove $((tx + 728)) $((ty + 46))
sleep 1
screenshot "$OUT/card-carol-kept.png"
below 0.2 "Carol's card kept over Bob's avatar" "$(card_distance "$OUT/card-carol-kept.png" 2)"
above 0.25 "Bob's place while Carol's card is up" "$(card_distance "$OUT/card-carol-kept.png" 3)"
xdotool mousemove $((tx + 700)) $((ty + 500))
sleep 1
screenshot "$OUT/card-none.png"
for seat in 2 3; do
  above 0.25 "the card place of seat $seat after the bare table" "$(card_distance "$OUT/card-none.png" $seat)"
done
xdotool mousemove $((tx + 728)) $((ty + 46))
sleep 1
screenshot "$OUT/card-bob.png"
below 0.2 "Bob's card at his place" "$(card_distance "$OUT/card-bob.png" 3)"
xdotool mousemove $((tx + 700)) $((ty + 500))
sleep 1

# The name labels of players without a title (white, from the left of the label of each
# seat): the empty brackets "[] " first, a gap, then the name.
WHITE='(r>0.8&&g>0.8&&b>0.8)?1:0'
for label in "Alice 181 700" "Bob 852 15" "Carol 509 15" "Dave 165 15"; do
  read -r name lx ly <<<"$label"
  at_least 5 "$name's label: the brackets at its left" "$(count "$OUT/card-none.png" $((tx + lx)) $((ty + ly)) 3 16 "$WHITE")"
  at_most 0 "$name's label: white between the brackets and the name" \
    "$(count "$OUT/card-none.png" $((tx + lx + 3)) $((ty + ly)) 8 16 "$WHITE")"
  at_least 20 "$name's name in its label" "$(count "$OUT/card-none.png" $((tx + lx + 11)) $((ty + ly)) 40 16 "$WHITE")"
done

# ---- the hand's start: the start notice "游戏将在15秒内开始" leaves the first system line
# (black text in the white box at 314, 696), the welcome line below it stays.
moment "the hand has started"
sleep 0.3
screenshot "$OUT/hand-start.png"
BLACK='(r+g+b<0.9)?1:0'
at_most 0 "text left in the first system line" "$(count "$OUT/hand-start.png" $((tx + 314)) $((ty + 696)) 270 15 "$BLACK")"
at_least 100 "the welcome line in the second system line" \
  "$(count "$OUT/hand-start.png" $((tx + 314)) $((ty + 711)) 270 15 "$BLACK")"

# ---- the hand: the dealer's wind 东 dark red in the light part of the 庄家 plaque; Bob's
# quick phrase in dark letters on the cream of his bubble (right seat, 760, 200 from the
# window's corner, the text 18, 31 inside it)
moment "the deal is over and bob said a quick phrase"
screenshot "$OUT/hand.png"
at_least 30 "dark red wind pixels on the dealer plaque" \
  "$(count "$OUT/hand.png" $((tx + 58)) $((ty + 196)) 22 14 '(r>0.35&&g<0.3&&b<0.3)?1:0')"
at_least 5000 "cream pixels of the quick-phrase bubble" \
  "$(count "$OUT/hand.png" $((wx + 770)) $((wy + 215)) 120 70 '(r>0.9&&g>0.9&&b>0.8)?1:0')"
at_least 50 "text pixels in the quick-phrase bubble" \
  "$(count "$OUT/hand.png" $((wx + 778)) $((wy + 231)) 100 25 "$DARK")"

# ---- the own turn: the clock right of the own avatar (97, 672), its digits (at +48, +5)
# lit and changing from one second to the next
moment "the own turn counts down"
sleep 1
screenshot "$OUT/own-turn-1.png"
sleep 1.5
screenshot "$OUT/own-turn-2.png"
cx=$((tx + 97)) cy=$((ty + 672))
for shot in own-turn-1 own-turn-2; do
  below 0.2 "$shot: the clock beside the own avatar" \
    "$(picture_distance "$OUT/$shot.png" $cx $cy 81 38 "$DESIGN/Time_Img.gif")"
  at_least 30 "$shot: lit digit pixels" \
    "$(count "$OUT/$shot.png" $((cx + 48)) $((cy + 5)) 24 24 '(max(r,g)>0.6&&b<0.5)?1:0')"
done
convert "$OUT/own-turn-1.png" -crop 24x24+$((cx + 48))+$((cy + 5)) +repage "$OUT/digits-1.png"
convert "$OUT/own-turn-2.png" -crop 24x24+$((cx + 48))+$((cy + 5)) +repage "$OUT/digits-2.png"
changed=$(compare -metric AE -fuzz 20% "$OUT/digits-1.png" "$OUT/digits-2.png" null: 2>&1 | sed -E 's/[^0-9].*//')
at_least 20 "digit pixels that changed in 1.5 seconds" "${changed:-0}"

# ---- the chat log opened on the own turn (the label at 594, 694): its corner at 0.3 of the
# table's width and 0.66 of its height (the shot is looked at once the table has ended)
xdotool mousemove $((tx + 606)) $((ty + 710)) click 1
sleep 1
screenshot "$OUT/chat-log.png"
xdotool click 1

# ---- the scoreboard, centred over the table: the four names in its header (ID labels at 56,
# 214, 376 and 536, 40); Alice's win line (row 6 of her list) of a win without a named hand
# type starts at its colon (a few dots, 6 px in), the amount after it; Bob's line of the
# server's text (row 13) is 平胡 with its percentage, "0%"
moment "the scoreboard is up"
sleep 1
screenshot "$OUT/scoreboard.png"
sx=$((tx + (1024 - 647) / 2)) sy=$((ty + (768 - 471) / 2))
for x in 56 214 376 536; do
  at_least 40 "name pixels of the scoreboard column at $x" \
    "$(count "$OUT/scoreboard.png" $((sx + x)) $((sy + 38)) 80 22 '(max(r,max(g,b))>0.6)?1:0')"
done
row() { echo $((sy + 80 + 16 * $1)); }
at_most 10 "text before the colon of Alice's win line" \
  "$(count "$OUT/scoreboard.png" $((sx + 7)) "$(row 6)" 10 16 "$DARK")"
at_least 80 "the amount of Alice's win line" "$(count "$OUT/scoreboard.png" $((sx + 17)) "$(row 6)" 60 16 "$DARK")"
at_least 80 "Bob's 平胡" "$(count "$OUT/scoreboard.png" $((sx + 489)) "$(row 13)" 28 16 "$DARK")"
at_least 20 "the percentage after Bob's 平胡" "$(count "$OUT/scoreboard.png" $((sx + 518)) "$(row 13)" 40 16 "$DARK")"

server_passes 60

convert "$DESIGN/Talk.gif" -crop 319x17+0+0 +repage "$OUT/talk-title.png"
below 0.2 "the chat log's title strip at 0.3 and 0.66 of the table" \
  "$(picture_distance "$OUT/chat-log.png" $((tx + 307)) $((ty + 507)) 319 17 "$OUT/talk-title.png")"
pass
