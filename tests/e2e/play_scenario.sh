# Plays one scenario of tests/scenarios (the files the in-process harness plays) over real TCP
# against dwrx started by test-hall: every packet the client sends must be the one the file
# expects, byte by byte. The file's `check` lines read the client's state in-process and are
# passed over here; its command line, when it sets one, is used with the server's port.
# Usage: play_scenario.sh FILE
source "$(dirname "$0")/lib.sh"
scenario=$1
start_display
start_server "$scenario"
line=$(sed -nE 's/^set commandline="([^"]*)".*/\1/p' "$scenario" | head -1)
if [ -n "$line" ]; then
  # The fourth field is the server's port.
  line=$(awk -v port="$PORT" 'BEGIN { FS = OFS = "$" } { $4 = port; print }' <<<"$line")
  start_hall --line "$line"
else
  start_hall
fi
server_passes "${SCENARIO_SECONDS:-200}"
pass
