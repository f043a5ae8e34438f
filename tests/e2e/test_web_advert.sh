# The advert page that the login answer names is fetched from the test's web server and drawn
# in the advert panel on the table: the page's one colour fills the panel's place and size, at
# full scale (1280 x 1024 screen) and on the small table (800 x 600); a right click on it opens
# no menu (the client refuses the advert page's context menu too); a click on its link opens
# the link in the player's browser (here a script that notes it) and the panel keeps the
# advert. The hall's window closed,
# the server's drop ends the client, and the browser engine's processes end with it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/web.sh"
base=$OUT
colour="#ff00ff"

# shown_at SIZE X Y W H: the advert panel at X, Y (inside the window) with the size W x H.
shown_at() {
  OUT=$base/$1
  mkdir -p "$OUT"
  start_display "$1"
  start_web --page /ad="$colour" --link /ad=/landing
  printf '#!/bin/sh\necho "$1" >>"%s"\n' "$OUT/browser.log" >"$OUT/browser"
  chmod +x "$OUT/browser"
  export BROWSER=$OUT/browser
  start_server "$E2E_SCENARIOS/web_advert.scn" --var ad="http://127.0.0.1:$WEB_PORT/ad"
  start_hall
  wait_for "$OUT/server.record" "note seated" 60 || fail "$1: the table was not seated"
  wait_for "$OUT/web.log" "GET /ad " 10 || fail "$1: the advert page was not fetched"
  local i box want engine
  for i in $(seq 1 40); do
    sleep 0.25
    screenshot "$OUT/advert.png"
    box=$(colour_box "$OUT/advert.png" "$colour")
    [ -n "$box" ] && break
  done
  client_geometry
  read -r bx by bw bh <<<"$box"
  [ -n "$box" ] || fail "$1: the advert's colour is nowhere on the screen"
  echo "$1: window at $wx,$wy; advert drawn at $bx,$by size ${bw}x$bh"
  want="$(($2 + wx)) $(($3 + wy)) $4 $5"
  awk -v a="$bx $by $bw $bh" -v b="$want" 'BEGIN { split(a, x); split(b, y);
    for (i = 1; i <= 4; i++) if (x[i] - y[i] > 1 || y[i] - x[i] > 1) exit 1 }' ||
    fail "$1: the advert is drawn at $box, not at $want"
  # Every pixel of the box is the page's: nothing of the table shows through.
  [ "$(colour_count "$OUT/advert.png" "$colour")" -ge $((bw * bh)) ] || fail "$1: the advert box is not filled"
  local opened
  opened=$(right_click_opens $((bx + bw / 2)) $((by + bh / 2)))
  [ -z "$opened" ] || fail "$1: a window opened on the right click on the advert: $opened"
  xdotool click 1
  wait_for "$OUT/browser.log" "^http://127.0.0.1:$WEB_PORT/landing$" 10 || fail "$1: the advert's link did not reach the browser"
  sleep 0.5
  screenshot "$OUT/after-click.png"
  [ "$(colour_box "$OUT/after-click.png" "$colour")" = "$box" ] || fail "$1: the panel lost its advert on the click"
  grep -q "GET /landing" "$base/"*/web.log && fail "$1: the panel itself followed the link"
  engine=$(engine_processes)
  [ -n "$engine" ] || fail "$1: no browser engine process below the client"
  hall_say close
  wait_for "$OUT/server.record" "note the game goes on" 60 || fail "$1: the game did not go on"
  wait_exit "$HALL_PID" 20 || fail "$1: the client did not end after the drop"
  grep -q "client ended code=0" "$OUT/hall.log" || fail "$1: $(grep "client ended" "$OUT/hall.log")"
  gone_within "$engine" 10 || fail "$1: browser engine processes left behind: $engine"
  server_passes 20
}

# Full scale: the table 8 px in and 20 px down the window, the panel at Bird (936, 680) + 2.
shown_at 1280x1024 $((8 + 938)) $((20 + 682)) 82 80
# The small table fills the window: Bird at (936, 680) x 0.78125, + 2; 82 x 80 x 0.78125.
shown_at 800x600 733 533 64 63
pass
