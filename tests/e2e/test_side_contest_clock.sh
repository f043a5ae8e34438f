# The countdown of the two side contests (the dealer challenge offered to the player, the drawn
# hand's kong vote): the clock stands under the dealer plaque and its green seconds show in the
# clock's digit window and count down, as on the own turn; at full scale and on an 800 x 600
# screen (the small table, its clock at its own fixed place).
source "$(dirname "$0")/lib.sh"
DESIGN=$E2E_ROOT/resources/design

LIT='(g>0.6&&r<0.5&&b<0.5)?1:0'

# clock_counts WHAT X Y W H DX DY DW MIN: two screenshots 1.5 s apart show the clock picture
# (W x H at X, Y) with at least MIN lit digit pixels in its window (DW x DW at DX, DY inside it),
# and the digits change between them.
clock_counts() {
  local what=$1 x=$2 y=$3 w=$4 h=$5 dx=$6 dy=$7 dw=$8 min=$9 shot d lit changed
  for shot in 1 2; do
    [ $shot -eq 2 ] && sleep 1.5
    screenshot "$OUT/$what-$shot.png"
    d=$(picture_distance "$OUT/$what-$shot.png" "$x" "$y" "$w" "$h" "$DESIGN/Time_Img.gif")
    below "$d" 0.25 || fail "$what: no clock at $x,$y (distance $d)"
    lit=$(count_pixels "$OUT/$what-$shot.png" $((x + dx)) $((y + dy)) "$dw" "$dw" "$LIT")
    echo "$what $shot: clock distance $d, lit digit pixels $lit"
    [ "$lit" -ge "$min" ] || fail "$what: $lit lit digit pixels in the clock's window, want at least $min"
    convert "$OUT/$what-$shot.png" -crop "${dw}x${dw}+$((x + dx))+$((y + dy))" +repage "$OUT/$what-digits-$shot.png"
  done
  changed=$(compare -metric AE -fuzz 20% "$OUT/$what-digits-1.png" "$OUT/$what-digits-2.png" null: 2>&1 | sed -E 's/[^0-9].*//')
  [ "${changed:-0}" -ge 10 ] || fail "$what: the seconds did not change in 1.5 s ($changed pixels)"
}

# play SIZE X Y W H DX DY DW MIN: the scenario on a screen of that size, the clock checked
# at both contests.
play() {
  local size=$1; shift
  start_display "$size"
  start_server "$E2E_SCENARIOS/side_contests.scn"
  start_hall
  wait_note "the challenge is offered" 60
  sleep 0.5
  clock_counts "challenge-$size" "$@"
  wait_note "the kong vote is open" 60
  sleep 0.5
  clock_counts "vote-$size" "$@"
  server_passes 60
  end_processes
}

# Full scale in the framed window (the table at 8, 20): the clock at 6, 227, 81 x 38, its
# digits at +48, +5.
play 1280x1024 $((8 + 6)) $((20 + 227)) 81 38 48 5 24 30
# The small table fills the screen: the clock at 16, 225, 63 x 30, its digits at +39, +4.
play 800x600 16 225 63 30 39 4 20 15
pass
