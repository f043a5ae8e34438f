# Helpers of the end-to-end tests of the web panels (sourced after lib.sh): the tests' web
# server, the browser engine's processes, and colours in screenshots.

# start_web [web_server.py options...]: the tests' web server on 127.0.0.1 (solid-colour pages,
# error answers, requests never answered); its requests go to $OUT/web.log. Sets WEB_PORT.
start_web() {
  rm -f "$OUT/web.port"
  python3 "$E2E_ROOT/tests/e2e/web_server.py" --port-file "$OUT/web.port" --log "$OUT/web.log" "$@" \
    >"$OUT/web.out" 2>&1 &
  own_pid $!
  WEB_PORT=$(port_written "$OUT/web.port") || fail "the web server did not start"
}

# The pids of the processes below PID (children, their children, ...).
descendants() {
  local child
  for child in $(pgrep -P "$1"); do
    echo "$child"
    descendants "$child"
  done
}

# colour_box SHOT COLOUR: the bounding box "X Y W H" of the pixels of exactly that colour
# (#rrggbb) in the screenshot, or nothing when there are none.
colour_box() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -format "%@" info: 2>/dev/null |
    sed -nE 's/^([1-9][0-9]*)x([1-9][0-9]*)\+([0-9]+)\+([0-9]+)$/\3 \4 \1 \2/p'
}

# colour_count SHOT COLOUR: how many pixels of the screenshot have exactly that colour.
colour_count() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -colorspace Gray \
    -format "%[fx:round(mean*w*h)]" info:
}

# engine_processes: the browser engine's processes below the client (none before its first page).
engine_processes() {
  local pid
  pid=$(client_pid)
  [ -n "$pid" ] && descendants "$pid" | xargs -r ps -o pid=,comm= -p | awk '$2 ~ /^QtWebEngine/ {print $1}'
}

# gone_within PIDS SECONDS: true once none of the processes is left.
gone_within() {
  local pids=$1 seconds=$2 i p left
  for i in $(seq 1 $((seconds * 10))); do
    left=0
    for p in $pids; do kill -0 "$p" 2>/dev/null && left=1; done
    [ $left -eq 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# mapped_windows: the ids of the top-level windows shown on the screen, sorted.
mapped_windows() {
  xwininfo -root -children | sed -nE 's/^ +(0x[0-9a-f]+) .*/\1/p' | while read -r id; do
    xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && echo "$id"
  done | sort
}

# right_click_opens X Y: moves the pointer to X, Y and right-clicks there; prints the windows
# that were shown after it and not before (a context menu is a window of its own). The pointer
# stays at X, Y.
right_click_opens() {
  local before after
  before=$(mapped_windows)
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool click 3
  sleep 1.5
  after=$(mapped_windows)
  comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' '
}

# wait_colour SHOT COLOUR SECONDS: takes screenshots into SHOT until the colour shows; prints
# its box (see colour_box), nothing when it did not show in time.
wait_colour() {
  local i box
  for i in $(seq 1 $(($3 * 4))); do
    screenshot "$1"
    box=$(colour_box "$1" "$2")
    [ -n "$box" ] && { echo "$box"; return 0; }
    sleep 0.25
  done
  return 1
}
