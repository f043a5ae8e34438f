# Answers made between a drop of the link and the client noticing it (a tile clicked, the
# countdown's pass and discard) are not sent on the new connection: after each of three
# reconnections the server gets the reconnect packet and nothing more for the prompt the drop
# closed (the scenario reconnect_stale_answers). Each answer is made within a few hundred ms of
# the drop, before the link watch (every 2 s) notices it in most runs; three drops make a run
# that notices all three first unlikely.
source "$(dirname "$0")/lib.sh"
start_display
start_server "$E2E_SCENARIOS/reconnect_stale_answers.scn"
start_hall
win=$(client_window) || fail "no window titled dwrx"
# The own hand: the table 8 px in and 20 px down the window, the hand from 19 px and slot 4,
# 48 px apart, 77 px high.
click_first_tile() {
  read -r wx wy ww wh < <(window_geometry "$win")
  xdotool mousemove $((wx + 8 + 19 + 48 * 4 + 24)) $((wy + 20 + 564 + 38)) click 1
}
for drop in 1 2; do
  wait_for "$OUT/server.record" "note drop $drop: a tile is clicked" 90 || { tail -5 "$OUT/server.out" >&2; fail "no drop $drop"; }
  click_first_tile
  dropped=$(time_of "$OUT/server.record" "note drop $drop:")
  echo "drop $drop: clicked $(awk -v a="$dropped" -v b="$(date +%s.%N)" 'BEGIN { printf "%.0f", (b - a) * 1000 }') ms after it"
  wait_note "restored $drop" 30
  win=$(client_window) || fail "no window titled dwrx after drop $drop"
done
server_passes 90
# On the old connection the answers found no socket: the server saw none of them.
[ "$(grep -cE "C>S #[0-9]+ cmd=2 " "$OUT/server.record")" -eq 1 ] || fail "not exactly one discard reached the server"
[ "$(grep -c "client connected" "$OUT/server.record")" -eq 4 ] || fail "not four connections"
pass
