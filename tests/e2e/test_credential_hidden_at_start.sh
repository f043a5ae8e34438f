# The credential and the proxy password leave the command line the system shows before the
# client does anything that can wait: with an X server that takes the connection and never
# answers, the client waits in its display check, and meanwhile /proc/PID/cmdline and ps show
# neither.
source "$(dirname "$0")/lib.sh"
# An X server on TCP that accepts and stays silent; its display number goes to a file.
cat >"$OUT/silent_x.py" <<'PY'
import os, socket, sys, time
for n in range(600, 700):
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", 6000 + n))
        break
    except OSError:
        s.close()
else:
    sys.exit("no free display number")
s.listen(4)
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write("%d\n" % n)
os.rename(sys.argv[1] + ".tmp", sys.argv[1])
conns = []
while True:
    c, _ = s.accept()
    conns.append(c)
    with open(sys.argv[2], "a") as log:
        log.write("connection\n")
PY
python3 "$OUT/silent_x.py" "$OUT/display" "$OUT/x.log" >"$OUT/x.out" 2>&1 &
own_pid $!
display=$(port_written "$OUT/display") || fail "the silent X server did not start"
line='alice$secret-Kx71$127.0.0.1$1$Test$5$127.0.0.1$1$tableuser$pw-Zq81x$0$$$0$0$'
DISPLAY=127.0.0.1:$display QT_QPA_PLATFORM=xcb "$DWRX" "$line" >"$OUT/client.out" 2>&1 &
pid=$!
own_pid $pid
wait_for "$OUT/x.log" "connection" 10 || fail "the client did not reach its display check"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the client did not wait for the X server: $(cat "$OUT/client.out")"
tr '\0' ' ' </proc/"$pid"/cmdline >"$OUT/cmdline.txt"
ps -o args= -p "$pid" >"$OUT/ps.txt"
echo "while waiting for the X server: $(cat "$OUT/cmdline.txt")"
for f in "$OUT/cmdline.txt" "$OUT/ps.txt"; do
  grep -q "secret-Kx71" "$f" && fail "the credential is in $(basename "$f") while the display check waits"
  grep -q "pw-Zq81x" "$f" && fail "the proxy password is in $(basename "$f") while the display check waits"
done
grep -q "dwrx" "$OUT/cmdline.txt" || fail "no program name in the command line: $(cat "$OUT/cmdline.txt")"
pass
