# A proxy that fails the connect the hall asked for: answering short, refusing at each step
# (the method, the user and password, each CONNECT failure code), answering at a step with a
# reply of 1,100 bytes, never answering, or not there at all. Each ends the attempt within its limit with the step's message, shown once;
# then the hall hears that the table is idle, and the client waits for its next connect.
source "$(dirname "$0")/lib.sh"
start_display
PORT=$(free_port) || fail "no free port"
MAIN_OUT=$OUT

# proxy_case MODE MESSAGE SECONDS: the box comes within SECONDS of the client's start.
proxy_case() {
  local mode=$1 message=$2 limit=$3
  OUT=$MAIN_OUT/$mode
  mkdir -p "$OUT"
  if [ "$mode" = absent ]; then
    PROXY_PORT=$(free_port) || fail "no free port"
  else
    start_fake_proxy "$mode"
  fi
  local start=$(date +%s.%N)
  start_hall --proxy 127.0.0.1:$PROXY_PORT --proxy-user tableuser --proxy-password "pw-1"
  if [ "$mode" = silent ]; then
    sleep 3
    [ -n "$(client_window)" ] || fail "silent: the table window does not show while the proxy is awaited"
    [ "$(message_boxes)" -eq 0 ] || fail "silent: a box before the limit"
  fi
  wait_for "$OUT/hall.out" "dwrx: message box:" $((limit + 5)) || fail "$mode: no message box"
  local took=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')
  echo "$mode: the box after ${took}s: $(grep 'message box' "$OUT/hall.out")"
  awk -v t="$took" -v l="$limit" 'BEGIN { exit !(t <= l + 3) }' || fail "$mode: the box came after ${took}s, not within $limit s"
  grep -q "dwrx: message box: $message" "$OUT/hall.out" || fail "$mode: not \"$message\""
  sleep 0.5
  screenshot "$OUT/box.png"
  dismiss_box || fail "$mode: no box to dismiss"
  wait_for "$OUT/hall.log" "client>hall 0x400" 5 || fail "$mode: the hall was not told the table is idle"
  sleep 6
  [ "$(message_boxes)" -eq 1 ] || fail "$mode: $(message_boxes) message boxes"
  is_own "$HALL_PID" || fail "$mode: the client ended"
  hall_say quit
  wait_exit "$HALL_PID" 10 >/dev/null
  [ -n "${FAKE_PROXY_PID:-}" ] && end_own "$FAKE_PROXY_PID"
  FAKE_PROXY_PID=
  OUT=$MAIN_OUT
}

proxy_case absent "请求代理失败！" 2
proxy_case short "请求代理失败！" 2
proxy_case silent "请求代理失败！" 7
proxy_case method-refused "请求代理失败！" 2
proxy_case auth-refused "代理服务器用户验证失败！" 2
for code in 1 2 3 4 5 6 7 8; do proxy_case connect-$code "通过代理连接主站失败！" 2; done
proxy_case long-greeting "请求代理失败！" 2
proxy_case long-auth "代理服务器用户验证失败！" 2
proxy_case long-connect "通过代理连接主站失败！" 2
pass
