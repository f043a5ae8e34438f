# The whole hand through a real SOCKS5 proxy (Debian's microsocks) with user and password; with
# a wrong password the proxy turns the client away and the server sees no connection. The
# credential and the proxy password appear in no log.
source "$(dirname "$0")/lib.sh"
start_display
start_proxy tableuser "pw-Zq81x"

start_server "$E2E_SCENARIOS/whole_hand.scn"
start_hall --proxy 127.0.0.1:$PROXY_PORT --proxy-user tableuser --proxy-password "pw-Zq81x"
server_passes 150
grep -q "TableMsgLoggedIn" "$OUT/hall.log" || fail "no TableMsgLoggedIn through the proxy"
grep -q 'alice\$\*\*\*\$127.0.0.1\$[0-9]*\$Test\$5\$127.0.0.1\$'"$PROXY_PORT"'\$tableuser\$\*\*\*\$' "$OUT/hall.log" ||
  fail "the client was not started in the proxy form"
wait_exit "$HALL_PID" 15 || true
for f in "$OUT"/*.log "$OUT"/*.out "$OUT/server.record"; do
  grep -q "pw-Zq81x" "$f" && fail "the proxy password is in $f"
  grep -q "secret" "$f" && fail "the credential is in $f"
done

# The same client with a wrong password: the proxy refuses, nothing reaches the server.
mkdir -p "$OUT/refused"
OUT_MAIN=$OUT
OUT=$OUT/refused
start_server "$E2E_SCENARIOS/whole_hand.scn"
start_hall --proxy 127.0.0.1:$PROXY_PORT --proxy-user tableuser --proxy-password "wrong"
sleep 8
grep -q "client connected" "$OUT/server.record" && fail "the client reached the server with a wrong proxy password"
grep -q "TableMsgLoggedIn" "$OUT/hall.log" && fail "TableMsgLoggedIn without a proxy connection"
OUT=$OUT_MAIN
pass
