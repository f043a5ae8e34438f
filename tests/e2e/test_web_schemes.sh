# The advert panel loads web addresses only. An advert address of another scheme (a file, inline
# data, a script, the source view of a page) is a page that cannot be loaded: no panel shows,
# and nothing of it runs or is fetched; a web address that redirects to a file does not get
# there either. One client run per address (the panel stays hidden for the rest of a run after
# a failed page).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/web.sh"
base=$OUT
colour="#ff00ff"
start_display
start_web --page /ad="$colour" --redirect "/jump=file://$base/page.html"
web="http://127.0.0.1:$WEB_PORT"
# A page of the advert's colour that fetches /ran-WHAT from the web server when it is shown.
page() { echo "<body style='margin:0;background:%23ff00ff'><img src='$web/ran-$1'></body>"; }
echo "$(page file)" | sed 's/%23/#/' >"$base/page.html"

# hidden_run NAME ADDRESS: a client whose advert address is ADDRESS shows no panel and fetches
# nothing of it; it ends on SIGTERM.
hidden_run() {
  OUT=$base/$1
  mkdir -p "$OUT"
  start_server "$E2E_SCENARIOS/web_advert.scn" --var ad="$2" --var hold=20s
  start_hall
  wait_for "$OUT/server.record" "note seated" 60 || fail "$1: the table was not seated"
  local i
  for i in 1 2 3 4 5 6; do
    sleep 0.5
    screenshot "$OUT/seated-$i.png"
    [ "$(colour_count "$OUT/seated-$i.png" "$colour")" -eq 0 ] || fail "$1: the page is drawn"
    convert "$OUT/seated-$i.png" -crop 82x80+946+702 +repage "$OUT/place.png"
    [ "$(colour_count "$OUT/place.png" "#ffffff")" -lt 400 ] || fail "$1: a blank panel at the advert's place"
  done
  grep -E "GET /(ran-|ad )" "$base/web.log" && fail "$1: the address was loaded"
  kill -TERM "$(client_pid)"
  wait_exit "$HALL_PID" 20 || fail "$1: the client did not end"
}

hidden_run file "file://$base/page.html"
hidden_run data "data:text/html,$(page data)"
hidden_run script "javascript:void(new Image().src='$web/ran-script')"
hidden_run source "view-source:$web/ad"
hidden_run redirect "$web/jump"

pass
