# An advert page that opens windows by itself in a loop (window.open of an address, and of
# nothing) starts no browser and costs no memory: for 8 s the player's browser (a script that
# notes what it is given) gets nothing and the client's memory stays flat. The player's own
# click on the page's link then gives the browser that one link, and the panel keeps its page.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/web.sh"
colour="#ff00ff"
start_display
start_web --page /ad="$colour" --link /ad=/landing --script "/ad=setInterval(function(){window.open('/popup');window.open('')},20)"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$OUT/browser.log" >"$OUT/browser"
chmod +x "$OUT/browser"
export BROWSER=$OUT/browser
start_server "$E2E_SCENARIOS/web_advert.scn" --var ad="http://127.0.0.1:$WEB_PORT/ad" --var hold=30s
start_hall
box=$(wait_colour "$OUT/advert.png" "$colour" 40) || fail "the advert did not show"
pid=$(client_pid)
rss() { awk '/^VmRSS/ {print int($2 / 1024)}' /proc/"$pid"/status; }
sleep 2
before=$(rss)
sleep 8
after=$(rss)
echo "client memory: $before MB, 8 s later $after MB"
[ ! -s "$OUT/browser.log" ] || fail "the page's own windows reached the browser: $(sort "$OUT/browser.log" | uniq -c | head -3)"
# A client built with AddressSanitizer holds what is freed in its quarantine: its figure says
# nothing of what the page costs.
if ! ldd "$DWRX" | grep -q libasan; then
  [ $((after - before)) -lt 15 ] || fail "the client grew from $before to $after MB under the page's windows"
fi
read -r bx by bw bh <<<"$box"
xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 1
sleep 3
[ "$(cat "$OUT/browser.log" 2>/dev/null)" = "http://127.0.0.1:$WEB_PORT/landing" ] ||
  fail "the click gave the browser: $(sort "$OUT/browser.log" | uniq -c | head -3)"
screenshot "$OUT/after-click.png"
[ "$(colour_box "$OUT/after-click.png" "$colour")" = "$box" ] || fail "the panel lost its advert on the click"
pass
