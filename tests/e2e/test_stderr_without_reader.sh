# The client's standard error is a pipe whose reader is gone (its output piped to a program
# that ended): what it writes there fails quietly instead of ending it with SIGPIPE. Without an
# X display it says why into that pipe and ends with its own exit status (6); at a table, the
# warning it writes before the login (no sound files) does not stop it: it logs in, is seated
# and leaves as usual.
source "$(dirname "$0")/lib.sh"
# no-reader PROGRAM ARG...: runs it with its standard error the write end of a pipe whose read
# end is closed, and SIGPIPE as a program finds it from a shell (Python ignores it for itself).
cat >"$OUT/no-reader" <<'PY'
#!/usr/bin/env python3
import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
r, w = os.pipe()
os.close(r)
os.dup2(w, 2)
os.close(w)
os.execv(sys.argv[1], sys.argv[1:])
PY
chmod +x "$OUT/no-reader"

# No display: the display check's message, then exit status 6.
DISPLAY=:$(( 900 + RANDOM % 90 )) QT_QPA_PLATFORM=xcb timeout 20 "$OUT/no-reader" "$DWRX" 'alice$secret$127.0.0.1$1$Test$0$$0$$$0$$$0$0$'
rc=$?
[ $rc -eq 6 ] || fail "without a display the client ended with $rc (141 or -13 is SIGPIPE), not 6"

# At a table.
start_display
start_server "$E2E_SCENARIOS/seated_until_leave.scn"
cat >"$OUT/client" <<SH
#!/bin/sh
exec "$OUT/no-reader" "$DWRX" "\$@"
SH
chmod +x "$OUT/client"
DWRX=$OUT/client start_hall
wait_note "seated" 60
pid=$(client_pid)
[ -n "$pid" ] || fail "no dwrx process under test-hall"
readlink /proc/"$pid"/fd/2 | grep -q '^pipe:' || fail "the client's standard error is not the pipe"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the client ended: $(grep 'client ended' "$OUT/hall.log")"
kill -TERM "$pid"
server_passes 20
wait_exit "$HALL_PID" 15 >/dev/null || true
grep -q "client ended code=0" "$OUT/hall.log" || fail "$(grep 'client ended' "$OUT/hall.log")"
pass
