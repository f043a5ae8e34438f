# The install step lays out the client's folder as a hall installs it: `cmake --install` into a
# folder gives dwrx, its browser module and dwrxsetup side by side; dwrx started from there
# plays the demo's whole hand, and dwrxsetup run from there records that folder and the
# client's program file in the registry store. Without a display dwrxsetup says so in one line
# and ends with its own status, recording nothing.
source "$(dirname "$0")/lib.sh"
folder=$OUT/table
cmake --install "$E2E_BUILD" --prefix "$folder" >"$OUT/install.log" 2>&1 || fail "the install step failed: $(tail -3 "$OUT/install.log")"
folder=$(cd "$folder" && pwd -P)
[ "$(ls "$folder" | sort | tr '\n' ' ')" = "dwrx dwrx-web.so dwrxsetup " ] ||
  fail "the folder holds: $(ls "$folder" | tr '\n' ' ')"
ldd "$folder/dwrx-web.so" | grep -q "not found" && fail "the browser module misses libraries: $(ldd "$folder/dwrx-web.so" | grep 'not found')"

# dwrxsetup without a display: one line on the error output, exit status 6, nothing recorded.
for display in "" ":4093"; do
  if [ -z "$display" ]; then
    env -u DISPLAY DWRX_REGISTRY="$OUT/registry" "$folder/dwrxsetup" >"$OUT/setup-nodisplay.out" 2>&1
  else
    DISPLAY=$display DWRX_REGISTRY="$OUT/registry" "$folder/dwrxsetup" >"$OUT/setup-nodisplay.out" 2>&1
  fi
  rc=$?
  [ $rc -eq 6 ] || fail "dwrxsetup without the display \"$display\" ended with $rc: $(cat "$OUT/setup-nodisplay.out")"
  [ "$(wc -l <"$OUT/setup-nodisplay.out")" -eq 1 ] && grep -Eq '^dwrxsetup: (no X display|cannot open the X display ":4093")' "$OUT/setup-nodisplay.out" ||
    fail "dwrxsetup without the display \"$display\" said: $(cat "$OUT/setup-nodisplay.out")"
  [ -e "$OUT/registry" ] && fail "dwrxsetup without a display wrote the registry store"
done

start_display
# The demo's hand, played by the installed client.
DWRX=$folder/dwrx
start_server "$E2E_SCENARIOS/whole_hand.scn"
start_hall
server_passes 150
wait_exit "$HALL_PID" 15 || true
grep -q "client ended code=0" "$OUT/hall.log" || fail "the installed client: $(grep "client ended" "$OUT/hall.log")"

# dwrxsetup records the folder it was started from, and says it did in its box.
DWRX_REGISTRY=$OUT/registry "$folder/dwrxsetup" >"$OUT/setup.out" 2>&1 &
SETUP_PID=$!
own_pid $SETUP_PID
box=""
for i in $(seq 1 100); do
  box=$(xdotool search --onlyvisible --name '^安装程序$' 2>/dev/null | head -1)
  [ -n "$box" ] && break
  sleep 0.2
done
[ -n "$box" ] || fail "dwrxsetup showed no box: $(cat "$OUT/setup.out")"
sleep 0.5
screenshot "$OUT/setup-box.png"
grep -q "^dwrxsetup: message box: Quorvan麻将导入注册表成功$" "$OUT/setup.out" || fail "dwrxsetup said: $(cat "$OUT/setup.out")"
xdotool windowfocus --sync "$box" key Return 2>/dev/null || xdotool windowfocus "$box" key Return
wait_exit "$SETUP_PID" 10
rc=$?
[ $rc -eq 0 ] || fail "dwrxsetup ended with $rc"
values=$OUT/registry/SOFTWARE/Brenlow/dwrx/values
[ "$(cat "$values" 2>/dev/null)" = "pathname=$folder"$'\n'"exec=dwrx" ] || fail "the registry store holds: $(cat "$values" 2>&1)"
pass
