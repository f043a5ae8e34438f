# The link drops on the own turn; after the reconnection and the restore the table is played by
# hand: the screenshot shows the fourteen own tiles face up and sorted, a chat line typed and
# sent with the send button reaches the server, the chat button opens the chat log, a tile
# clicked on the next prompt is the discard, and Start clicked after the report is the ready.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/reconnect_own_turn.scn"
start_hall


wait_note "the table is restored" 90
sleep 1
screenshot "$OUT/restored.png"
client_geometry
# The table lies 8 px in and 20 px down the window; the own hand from slot 4, 48 px apart.
tx=$((wx + 8)) ty=$((wy + 20))
left=$((tx + 19 + 48 * 4)) top=$((ty + 564))

# The fourteen own tiles, sorted, each nearer its own picture than any other tile's.
own_hand_shows "$OUT/restored.png" $left $top 5p 5p 7p 8p 9p 1m 2m 3m 9s 9s E E W Gd

# A chat line: typed into the chat box, sent with the send button.
xdotool mousemove $((tx + 312 + 60)) $((ty + 732 + 16)) click 1
sleep 0.3
xdotool type --delay 40 "hello table"
sleep 0.3
xdotool mousemove $((tx + 573 + 25)) $((ty + 730 + 15)) click 1
wait_note "the chat line reached the server" 20
# The chat button shows the chat log.
xdotool mousemove $((tx + 648 + 30)) $((ty + 699 + 15)) click 1
for i in $(seq 1 30); do
  xdotool search --onlyvisible --name "^聊天\$" >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name "^聊天\$" >/dev/null 2>&1 || fail "the chat button did not show the chat log"
screenshot "$OUT/chat-log.png"
xdotool mousemove $((tx + 648 + 30)) $((ty + 699 + 15)) click 1

# The next prompt: the first tile of the hand (5p) clicked.
wait_note "the own turn after the restore" 30
sleep 0.5
xdotool mousemove $((left + 24)) $((top + 38)) click 1
wait_note "the report is shown" 30
sleep 0.5
screenshot "$OUT/report.png"
# Start: on the table the report covers part of it, so the click goes to the button itself.
xdotool mousemove $((tx + 718 + 30)) $((ty + 699 + 15)) click 1
wait_note "Start reached the server" 30
server_passes 30
report=$(time_of "$OUT/server.record" "note the report is shown")
ready=$(time_of "$OUT/server.record" "note Start reached the server")
awk -v a="$report" -v b="$ready" 'BEGIN { exit !(b - a < 8) }' ||
  fail "the ready came $report -> $ready: the countdown's, not the click's"
grep -qE "ok .*discard 5p plain" "$OUT/server.record" || fail "the clicked 5p was not the discard"
pass
