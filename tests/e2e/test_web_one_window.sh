# The table window keeps one X window for its whole life: the advert panel's first page (the
# first browser view on the table) neither unmaps nor re-creates it. The window titled dwrx is
# taken as soon as it shows, before the login answer names the page; once the advert shows,
# and 2 s later, it is the same window, and the root window's event log (xev) shows it neither
# unmapped nor destroyed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/web.sh"
colour="#ff00ff"
start_display
xev -root -event substructure >"$OUT/xev.log" 2>&1 &
own_pid $!
start_web --page /ad="$colour"
start_server "$E2E_SCENARIOS/web_advert.scn" --var ad="http://127.0.0.1:$WEB_PORT/ad" --var hold=10s
start_hall
first=$(client_window) || fail "no window titled dwrx"
hex=$(printf '0x%x' "$first")
wait_colour "$OUT/advert.png" "$colour" 30 >/dev/null || fail "the advert did not show"
sleep 2
now=$(client_window) || fail "no window titled dwrx after the advert showed"
[ "$now" = "$first" ] || fail "the table window was $hex, it is $(printf '0x%x' "$now") after the advert showed"
grep -EA1 "^(UnmapNotify|DestroyNotify)" "$OUT/xev.log" | grep -q "window $hex," &&
  fail "the table window $hex was unmapped or destroyed: $(grep -EA1 "^(UnmapNotify|DestroyNotify)" "$OUT/xev.log" | grep -B1 "window $hex," | head -4)"
pass
