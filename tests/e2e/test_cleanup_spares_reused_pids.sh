# A test's end signals only its own processes: when a process the test started has ended and
# its pid has come round to another process (on a busy machine, within minutes: a client of a
# test running beside it), that process is neither ended with the test nor waited for as the
# test's own; a process of the test that still runs is ended.
# The test runs in a pid namespace of its own, where the next pid handed out can be chosen
# (ns_last_pid), so the pid comes round at once instead of after a machine's worth of starts.
ns=(unshare --user --map-root-user --pid --fork --mount-proc)
if [ "${E2E_PID_NAMESPACE:-}" != 1 ]; then
  "${ns[@]}" true 2>/dev/null || { echo "no pid namespace can be made here"; exit 77; }
  E2E_PID_NAMESPACE=1 exec "${ns[@]}" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

start_server "$E2E_SCENARIOS/seated_until_leave.scn"
gone=$SERVER_PID
# It ends before the test does, as a server ends with its scenario.
kill "$gone"
wait "$gone"

# Another process, not the test's shell's child, is handed the pid that went. Nothing else of
# the test starts a process meanwhile (read waits on the FIFO in the shell itself).
mkfifo "$OUT/other.pid"
(
  echo $((gone - 1)) >/proc/sys/kernel/ns_last_pid
  sleep 120 &
  other=$!
  echo "$other" >"$OUT/other.pid"
  wait "$other"
  echo "signalled: exit $?" >"$OUT/other.ended"
) &
read -r other <"$OUT/other.pid"
[ "$other" = "$gone" ] || fail "the pid $gone did not come round (the other process has $other)"

start_server "$E2E_SCENARIOS/seated_until_leave.scn"
running=$SERVER_PID

# The ended server's status is its own (SIGTERM), not a wait on the other process.
SERVER_PID=$gone
wait_exit "$gone" 3 && false
rc=$?
true || [ $rc -eq 143 ] || fail "wait_exit on the ended server gave $rc, not 143"

e2e_cleanup
sleep 0.5
[ -e "$OUT/other.ended" ] && fail "the test's end signalled the process that has its old pid ($(cat "$OUT/other.ended"))"
kill -0 "$running" 2>/dev/null && fail "the server that still ran was not ended"
kill "$other"
pass
