# SIGTERM, SIGINT and SIGHUP (the terminal or the session gone) end a seated client, its sound
# device open and its music playing, as its own quit does: the leave packet reaches the server,
# the client is gone within a second and its lock file with it.
# While it runs, neither ps nor /proc/PID/cmdline shows the credential or the proxy password.
# Through a SOCKS5 proxy, so that the command line holds both.
source "$(dirname "$0")/lib.sh"
start_display
start_proxy tableuser "pw-Zq81x"

make_sound_files

OUT_MAIN=$OUT
for sig in TERM INT HUP; do
  OUT=$OUT_MAIN/$sig
  mkdir -p "$OUT"
  start_server "$E2E_SCENARIOS/seated_until_leave.scn"
  start_hall --proxy 127.0.0.1:$PROXY_PORT --proxy-user tableuser --proxy-password "pw-Zq81x"
  wait_for "$OUT/server.record" "note seated" 60 || fail "SIG$sig: the client was not seated"
  pid=$(client_pid)
  [ -n "$pid" ] || fail "SIG$sig: no dwrx process under test-hall"
  # The sound device is open: SDL's audio thread runs.
  grep -qi "SDLAudio" /proc/"$pid"/task/*/comm || fail "SIG$sig: the sound device is not open"

  # No secret in what the system shows of the process.
  ps -o pid=,args= -p "$pid" >"$OUT/ps.txt"
  tr '\0' ' ' </proc/"$pid"/cmdline >"$OUT/cmdline.txt"
  for f in "$OUT/ps.txt" "$OUT/cmdline.txt"; do
    grep -q "pw-Zq81x" "$f" && fail "SIG$sig: the proxy password is in $(basename "$f")"
    grep -q "secret" "$f" && fail "SIG$sig: the credential is in $(basename "$f")"
  done

  [ -n "$(find "$XDG_RUNTIME_DIR" -name 'dwrx-*.lock')" ] || fail "SIG$sig: no lock file while the client runs"
  start=$(date +%s%N)
  kill -"$sig" "$pid"
  for i in $(seq 1 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  took=$(( ($(date +%s%N) - start) / 1000000 ))
  echo "SIG$sig: the client ended after $took ms" >>"$OUT_MAIN/timing.txt"
  kill -0 "$pid" 2>/dev/null && fail "SIG$sig: the client still runs after $took ms"
  [ "$took" -le 1000 ] || fail "SIG$sig: the client took $took ms to end"
  # Its instance lock went with it: the next start is not taken for a running client.
  left=$(find "$XDG_RUNTIME_DIR" -name 'dwrx-*.lock')
  [ -z "$left" ] || fail "SIG$sig: the lock file is left behind: $left"
  server_passes 20
  wait_exit "$HALL_PID" 15 || true
  grep -q "client ended" "$OUT/hall.log" || fail "SIG$sig: test-hall did not see the client end"
done
OUT=$OUT_MAIN
for f in $(find "$OUT" -name '*.log' -o -name '*.out' -o -name '*.record'); do
  grep -q "pw-Zq81x" "$f" && fail "the proxy password is in $f"
  grep -q "secret" "$f" && fail "the credential is in $f"
done
cat "$OUT/timing.txt"
pass
