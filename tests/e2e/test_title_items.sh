# The title items of a framed window on a screen too low for the title band (the table covers
# it and the items stand on the table's top edge), at 1280 x 720 (the small table, 800 pixels
# wide in the 1040-pixel window) and 1366 x 768 (the full table): the close and minimise
# buttons go back to their normal pictures once the pointer has left them for the table; the
# icon and the caption stand clear of the top seats and the table's rim (right of the small
# table's picture, or not at all where the full table fills the window's width).
source "$(dirname "$0")/lib.sh"
DESIGN=$E2E_ROOT/resources/design

WHITE='(min(r,min(g,b))>0.8)?1:0'

# button_shows WHAT SHOT LEFT PICTURE: the 20 x 20 button at LEFT, 2 of the window shows that
# picture (compared without its outer pixel).
button_shows() {
  local d
  d=$(best_piece_distance "$2" $(($3 + 1)) 3 18 17 "$DESIGN/$4.gif" 1 1 18 17)
  echo "$1: distance $d from $4"
  below "$d" 0.08 || fail "$1 does not show $4 (distance $d)"
}

# play SIZE AVATAR_TOP CAPTION: the table on a screen of that size; the top seats' avatars
# begin AVATAR_TOP pixels down; CAPTION 1 when the caption and icon show right of the table.
play() {
  local size=$1 avatar_top=$2 caption=$3 close_left=$(( (15600 - 370) / 15 )) min_left button left shot
  min_left=$(( (15600 - 370 - 330) / 15 ))
  start_display "$size"
  start_server "$E2E_SCENARIOS/screen_fit.scn" --var hold=30s
  start_hall
  wait_note "the deal is over" 60
  sleep 1
  shot=$OUT/title-$size.png
  screenshot "$shot"
  # Nothing white of the caption on the rim above the avatars, from the window's left edge to
  # the middle of the table, and no sliver of the icon on the frame's left side.
  n=$(count_pixels "$shot" 0 0 500 "$avatar_top" "$WHITE")
  echo "$size: white pixels above the top seats: $n"
  [ "$n" -le 3 ] || fail "$size: $n white pixels of the caption above the top seats"
  d=$(piece_distance "$shot" 0 0 8 20 "$DESIGN/Skin.gif" 0 0 8 20)
  echo "$size: the frame's top-left corner: distance $d from the skin's"
  below "$d" 0.05 || fail "$size: the frame's top-left corner is not the skin's (an icon's sliver? distance $d)"
  if [ "$caption" = 1 ]; then
    # The small table ends at 8 + 800: the icon at 8 pixels right of it, then the caption.
    left=$((8 + 800 + 8))
    d=$(best_piece_distance "$shot" "$left" 2 16 16 "$DESIGN/icon.gif" 0 0 32 32)
    echo "$size: icon right of the table: distance $d"
    below "$d" 0.2 || fail "$size: no icon right of the table (distance $d)"
    n=$(count_pixels "$shot" $((left + 20)) 0 $((min_left - left - 20)) 20 "$WHITE")
    echo "$size: caption pixels right of the icon: $n"
    [ "$n" -ge 60 ] || fail "$size: no caption right of the icon ($n white pixels)"
  fi
  # Each button: its hover picture under the pointer, its normal picture once the pointer has
  # moved on to the bare table.
  for button in "ImgClose $close_left" "ImgMin $min_left"; do
    read -r name left <<<"$button"
    xdotool mousemove $((left + 10)) 10
    sleep 0.6
    screenshot "$OUT/$name-hover-$size.png"
    button_shows "$size $name under the pointer" "$OUT/$name-hover-$size.png" "$left" "${name}2"
    xdotool mousemove 480 330
    sleep 0.6
    screenshot "$OUT/$name-left-$size.png"
    button_shows "$size $name after the pointer left it" "$OUT/$name-left-$size.png" "$left" "${name}1"
  done
  end_processes
}

play 1280x720 11 1
play 1366x768 15 0
pass
