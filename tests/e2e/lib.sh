# Helpers of the end-to-end tests: a virtual X server, table-server, test-hall with dwrx, and
# waits on their logs. Sourced by each test; every process a test starts and that still runs
# is ended when the test ends (only while it is still the test's own child: see end_own).
#
# The test's files (records, logs, screenshots) go to $E2E_OUT/<test name>/.

set -uo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_BUILD=${E2E_BUILD:-$E2E_ROOT/build}
TABLE_SERVER=$E2E_BUILD/tools/table-server/table-server
TEST_HALL=$E2E_BUILD/tools/test-hall/test-hall
DWRX=$E2E_BUILD/src/runtime/qt/dwrx
SCENARIOS=$E2E_ROOT/tests/scenarios
E2E_SCENARIOS=$E2E_ROOT/tests/e2e/scenarios

E2E_NAME=${E2E_NAME:-$(basename "$0" .sh)}
E2E_OUT=${E2E_OUT:-$E2E_BUILD/e2e}
OUT=$E2E_OUT/$E2E_NAME
rm -rf "$OUT"
mkdir -p "$OUT"

# The processes this test started, each as "PID START": START is the process's start time
# (field 22 of /proc/PID/stat), so that a pid that has come round to another process since is
# never taken for the test's own.
E2E_PIDS=()

# The test's own copy of the program's folder (a hard link of dwrx where the file system
# allows): the client keeps its records and its chat phrases beside its program file, and
# allows one instance per program file, so tests running side by side share neither. Its
# instance lock goes to a runtime folder of the test's own.
mkdir -p "$OUT/bin"
ln "$DWRX" "$OUT/bin/dwrx" 2>/dev/null || cp "$DWRX" "$OUT/bin/dwrx" 2>/dev/null
# The browser module goes beside it, where the client loads it from.
WEB_MODULE=$(dirname "$DWRX")/dwrx-web.so
[ -e "$WEB_MODULE" ] && { ln "$WEB_MODULE" "$OUT/bin/" 2>/dev/null || cp "$WEB_MODULE" "$OUT/bin/"; }
[ -x "$OUT/bin/dwrx" ] && DWRX=$OUT/bin/dwrx
export XDG_RUNTIME_DIR=$OUT/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

# proc_start PID: the start time of a child of the test's shell (in clock ticks since boot), or
# nothing when PID is not a child of it now. The fields after the command name's ")"
# are the stat file's from the third on: the parent's pid is the second of them, the start time
# the twentieth.
proc_start() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  read -r -a fields <<<"${stat##*) }"
  [ "${fields[1]}" = "$$" ] && echo "${fields[19]}"
}

# own_pid PID: the test started the process PID in the background ($!); it is ended with the
# test. A process that has ended already is not recorded.
own_pid() {
  local start
  start=$(proc_start "$1")
  [ -n "$start" ] && E2E_PIDS+=("$1 $start")
}

# is_own PID: true while PID is still a process this test started and that has not been
# waited for. A process that has ended is waited for by the shell at once and gives up its pid,
# which the system hands to the next process started anywhere (pids come round within minutes
# on a busy machine): the pid is taken for the test's own only while it is still this shell's
# child with the start time it had when the test started it.
is_own() {
  local start entry
  start=$(proc_start "$1")
  [ -n "$start" ] || return 1
  for entry in "${E2E_PIDS[@]}"; do
    [ "$entry" = "$1 $start" ] && return 0
  done
  return 1
}

# end_own PID [SIGNAL]: signals (by default SIGTERM) a process of this test that still runs
# and waits for it; a pid that has come round to another process is left alone.
end_own() {
  is_own "$1" && kill -"${2:-TERM}" "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

# Last started, first ended: test-hall ends its client and waits for it before the server and
# the X server go, so no client outlives its test (a second one would refuse to start).
e2e_cleanup() {
  local i
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    end_own "${E2E_PIDS[$i]% *}"
  done
}
trap e2e_cleanup EXIT

fail() {
  [ -n "${DISPLAY:-}" ] && import -window root "$OUT/at-failure.png" 2>/dev/null
  echo "FAIL $E2E_NAME: $*" >&2
  echo "  files: $OUT" >&2
  exit 1
}

# start_display [WIDTHxHEIGHT]: a virtual X server of its own, by default 1280 x 1024 (the
# table at full scale in a framed window). Xvfb takes a free display number itself and says
# which, so tests started side by side never pick the same one. Sets DISPLAY.
start_display() {
  local size=${1:-1280x1024} i
  rm -f "$OUT/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
  own_pid $!
  for i in $(seq 1 100); do
    if [ -s "$OUT/display" ] && grep -q '^[0-9]' "$OUT/display"; then
      export DISPLAY=:$(head -1 "$OUT/display")
      return 0
    fi
    sleep 0.1
  done
  fail "no virtual X server could start"
}

# port_written FILE: waits up to 5 s for a helper started in the background to write the port
# it listens on to FILE, and prints it; fails (status 1) when none comes.
port_written() {
  local i
  for i in $(seq 1 50); do
    [ -s "$1" ] && { cat "$1"; return 0; }
    sleep 0.1
  done
  return 1
}

# start_server SCENARIO [table-server options...]: sets SERVER_PID and PORT.
start_server() {
  local scenario=$1; shift
  rm -f "$OUT/port"
  "$TABLE_SERVER" --scenario "$scenario" --port 0 --port-file "$OUT/port" --record "$OUT/server.record" "$@" \
    >"$OUT/server.out" 2>&1 &
  SERVER_PID=$!
  own_pid $SERVER_PID
  PORT=$(port_written "$OUT/port") || { cat "$OUT/server.out" >&2; fail "table-server did not start"; }
}

# start_hall [test-hall options...]: dwrx against the server on $PORT; sets HALL_PID and the
# control FIFO $HALL_CONTROL. Its sound goes to SDL's dummy device, or to the audio driver
# named by E2E_AUDIO_DRIVER.
start_hall() {
  HALL_CONTROL=$OUT/hall.control
  rm -f "$HALL_CONTROL"
  mkfifo "$HALL_CONTROL"
  SDL_AUDIODRIVER=${E2E_AUDIO_DRIVER:-dummy} QT_QPA_PLATFORM=xcb "$TEST_HALL" --client "$DWRX" --port "$PORT" \
    --log "$OUT/hall.log" --control "$HALL_CONTROL" "$@" >"$OUT/hall.out" 2>&1 &
  HALL_PID=$!
  own_pid $HALL_PID
}

# hall_say LINE: a control line to test-hall (post state, close, ...).
hall_say() {
  echo "$1" >"$HALL_CONTROL"
}

# wait_for FILE PATTERN SECONDS: waits until FILE has a line matching the extended regex.
wait_for() {
  local file=$1 pattern=$2 seconds=$3 i
  for i in $(seq 1 $((seconds * 10))); do
    grep -Eq -- "$pattern" "$file" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# wait_exit PID SECONDS: the exit status of a process of this test, or 124 when it did not end
# in time.
wait_exit() {
  local pid=$1 seconds=$2 i
  for i in $(seq 1 $((seconds * 10))); do
    if ! is_own "$pid"; then
      wait "$pid"
      return $?
    fi
    sleep 0.1
  done
  return 124
}

# server_passes SECONDS: table-server ended with 0 in time; otherwise the test fails with its
# failing line.
server_passes() {
  wait_exit "$SERVER_PID" "$1"
  local rc=$?
  if [ $rc -ne 0 ]; then
    tail -5 "$OUT/server.out" >&2
    fail "table-server exit status $rc"
  fi
}

# The wall-clock second (from the @ field) of the first line of FILE matching PATTERN.
time_of() {
  grep -E -- "$2" "$1" | head -1 | sed -E 's/^t=\+[0-9.]+ @([0-9.]+) .*/\1/'
}

# earlier A B: true when the time A is before the time B.
earlier() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "" && b != "" && a + 0 < b + 0) }'
}

# The window of the table client (caption "dwrx" unless given), and its geometry as
# X Y W H on the screen.
# client_window [TITLE]: the visible window of that title (dwrx by default), waited for up to
# 20 s, since a loaded machine may map it late.
client_window() {
  local i win
  for i in $(seq 1 100); do
    win=$(xdotool search --onlyvisible --name "^${1:-dwrx}\$" 2>/dev/null | head -1)
    [ -n "$win" ] && { echo "$win"; return 0; }
    sleep 0.2
  done
  return 1
}
# client_pid: the pid of dwrx, the child of test-hall, waited for up to 10 s.
client_pid() {
  local i pid
  for i in $(seq 1 100); do
    pid=$(pgrep -P "$HALL_PID" -x dwrx | head -1)
    [ -n "$pid" ] && { echo "$pid"; return 0; }
    sleep 0.1
  done
  return 1
}
# client_geometry: the client's window (waited for as client_window does) in win and its place
# on the screen in wx wy ww wh; the test fails without one.
client_geometry() {
  win=$(client_window) || fail "no window titled dwrx"
  read -r wx wy ww wh < <(window_geometry "$win")
}
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

screenshot() {
  import -window root "$1" 2>/dev/null || xwd -root -silent | convert xwd:- "$1"
}

pass() {
  echo "PASS $E2E_NAME"
  exit 0
}

# A TCP port on 127.0.0.1 that nothing listens on now. It is taken below the range the system
# hands out for port 0 (where the servers of the tests running beside this one listen), so that
# none of them takes it meanwhile.
free_port() {
  local p low
  read -r low _ </proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || low=32768
  (( low > 20100 )) || low=40001
  for p in $(shuf -i 20000-$((low - 1)) -n 50); do
    (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null || { echo $p; return 0; }
  done
  return 1
}

# make_sound_files: the music files the client looks for beside its program folder (a second
# of silence each), so that its music loop plays and opens the sound device.
make_sound_files() {
  mkdir -p "$OUT/common/music"
  local f
  for f in majiang dapai qupai xipai zhise tishi; do
    python3 - "$OUT/common/music/$f.wav" <<'PY'
import sys, wave
w = wave.open(sys.argv[1], "wb")
w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)
w.writeframes(bytes(22050 * 2))
w.close()
PY
  done
}

# start_proxy USER PASSWORD: Debian's microsocks on 127.0.0.1 with user and password; sets
# PROXY_PORT.
start_proxy() {
  PROXY_PORT=$(free_port) || fail "no free port for the proxy"
  microsocks -i 127.0.0.1 -p "$PROXY_PORT" -u "$1" -P "$2" >"$OUT/proxy.log" 2>&1 &
  own_pid $!
  local i
  for i in $(seq 1 50); do
    (exec 3<>/dev/tcp/127.0.0.1/$PROXY_PORT) 2>/dev/null && return 0
    sleep 0.1
  done
  fail "microsocks did not start"
}

# The picture file of a tile of the own standing hand: view 4 of the tile pictures, by suit
# (honours, bamboo, characters, dots) and rank.
own_tile_picture() {
  local code=$1 suit rank
  case $code in
    [1-9]m) suit=2; rank=${code%m} ;;
    [1-9]s) suit=1; rank=${code%s} ;;
    [1-9]p) suit=3; rank=${code%p} ;;
    E) suit=0; rank=1 ;; S) suit=0; rank=2 ;; W) suit=0; rank=3 ;; N) suit=0; rank=4 ;;
    Rd) suit=0; rank=5 ;; Gd) suit=0; rank=6 ;; Wd) suit=0; rank=7 ;;
  esac
  echo "$E2E_ROOT/resources/pictures/$((201 + 4 * 36 + suit * 9 + rank - 1)).gif"
}

# picture_distance SHOT X Y W H PICTURE: how far the W x H area of the screenshot at X, Y is
# from the picture stretched to that size (normalised root mean square, 0 = the same).
picture_distance() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 pic=$6
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -alpha off "$OUT/crop.png"
  convert "$pic" -alpha off -resize "${w}x${h}!" "$OUT/pic.png"
  compare -metric RMSE "$OUT/crop.png" "$OUT/pic.png" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'
}

# mean_brightness SHOT X Y W H: 0 (black) to 1 (white).
mean_brightness() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray -format "%[fx:mean]" info:
}

# own_hand_shows SHOT LEFT TOP TILE...: each place of the own standing hand from LEFT, TOP
# (48 px apart, 48 x 77, or TILE_HEIGHT px high when set) shows the picture of its tile, nearer
# to it than to any other tile of the hand; fails the test otherwise.
own_hand_shows() {
  local shot=$1 left=$2 top=$3; shift 3
  local hand=("$@") k x want other d h=${TILE_HEIGHT:-77}
  for k in "${!hand[@]}"; do
    x=$((left + 48 * k))
    want=$(picture_distance "$shot" $x $top 48 $h "$(own_tile_picture "${hand[$k]}")")
    for other in $(printf '%s\n' "${hand[@]}" | sort -u); do
      [ "$other" = "${hand[$k]}" ] && continue
      d=$(picture_distance "$shot" $x $top 48 $h "$(own_tile_picture "$other")")
      awk -v a="$want" -v b="$d" 'BEGIN { exit !(a + 0 < b + 0) }' ||
        fail "place $k at $x,$top looks more like $other ($d) than ${hand[$k]} ($want)"
    done
    awk -v a="$want" 'BEGIN { exit !(a + 0 < 0.2) }' || fail "place $k at $x,$top is not ${hand[$k]} (distance $want)"
  done
}

# The message boxes the client showed (it notes each on standard error, in hall.out).
message_boxes() {
  grep -c "dwrx: message box:" "$OUT/hall.out" 2>/dev/null
}

# dismiss_box: presses OK on the client's message box (the small window titled dwrx).
dismiss_box() {
  local w g
  for w in $(xdotool search --onlyvisible --name '^dwrx$' 2>/dev/null); do
    g=$(xwininfo -id "$w" | awk '/Width:/ {print $NF}')
    [ "${g:-9999}" -lt 700 ] || continue
    xdotool windowfocus --sync "$w" key Return 2>/dev/null || xdotool windowfocus "$w" key Return
    return 0
  done
  return 1
}

# start_fake_proxy MODE: tests/e2e/fake_socks5.py in that mode; sets PROXY_PORT.
start_fake_proxy() {
  rm -f "$OUT/proxy.port"
  python3 "$E2E_ROOT/tests/e2e/fake_socks5.py" "$1" "$OUT/proxy.port" "$OUT/proxy.log" >>"$OUT/proxy.out" 2>&1 &
  FAKE_PROXY_PID=$!
  own_pid $FAKE_PROXY_PID
  PROXY_PORT=$(port_written "$OUT/proxy.port") || fail "the fake proxy did not start"
}

# wait_note TEXT SECONDS: waits for the scenario's "note TEXT" in the server's record.
wait_note() {
  wait_for "$OUT/server.record" "note $1" "$2" || { tail -5 "$OUT/server.out" >&2; fail "no \"$1\""; }
}

# connect_and_own_left_ends: the hall's connect takes the client to the table again (the
# scenario's "note seated again"), where the player-left command naming it ends it.
connect_and_own_left_ends() {
  hall_say "post connect"
  wait_note "seated again" 30
  wait_exit "$HALL_PID" 20
  [ $? -eq 124 ] && fail "the player-left command naming the own account did not end the client"
  server_passes 10
}

# piece_distance SHOT X Y W H PICTURE PX PY PW PH: how far the W x H area of the screenshot at
# X, Y is from the PW x PH piece of the picture at PX, PY stretched to W x H (as
# picture_distance).
piece_distance() {
  local shot=$1 x=$2 y=$3 w=$4 h=$5 pic=$6 px=$7 py=$8 pw=$9 ph=${10}
  convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage -alpha off "$OUT/crop.png"
  convert "$pic" -crop "${pw}x${ph}+${px}+${py}" +repage -alpha off -resize "${w}x${h}!" "$OUT/pic.png"
  compare -metric RMSE "$OUT/crop.png" "$OUT/pic.png" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'
}

# below A B: true when the number A is less than B.
below() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "" && a + 0 < b + 0) }'
}

# end_processes: ends every process the test has started so far, as at its end, so that it can
# start the display, the server and the hall once more (on a screen of another size).
end_processes() {
  e2e_cleanup
  E2E_PIDS=()
}

# at_both_scales FUNC: FUNC SIZE TABLE_X TABLE_Y SCALE on a 1280 x 1024 screen (the table at
# full scale at 8, 20 of the framed window) and on an 800 x 600 one (the small table fills the
# screen), the processes that FUNC started ended after each.
at_both_scales() {
  "$1" 1280x1024 8 20 1
  end_processes
  "$1" 800x600 0 0 0.78125
  end_processes
}

# count_pixels SHOT X Y W H EXPR: how many pixels of the W x H area at X, Y satisfy the fx
# expression (r, g, b in 0..1).
count_pixels() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -fx "$6" -format "%[fx:round(mean*w*h)]" info:
}

# best_piece_distance SHOT X Y W H PICTURE PX PY PW PH: the smallest piece_distance of the
# piece at X, Y give or take a pixel in each direction (for things placed at fractions of a
# pixel).
best_piece_distance() {
  local best=9 dx dy d
  for dx in -1 0 1; do
    for dy in -1 0 1; do
      d=$(piece_distance "$1" $(($2 + dx)) $(($3 + dy)) "$4" "$5" "$6" "$7" "$8" "$9" "${10}")
      below "$d" "$best" && best=$d
    done
  done
  echo "$best"
}
