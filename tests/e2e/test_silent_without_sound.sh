# A whole hand without the sound files, then one without a sound device: each time the hand
# plays to its end as usual, silently, and the client says so on its error output once (each
# folder of missing files named once, the missing device once), not at every sound it plays.
source "$(dirname "$0")/lib.sh"
start_display
MAIN_OUT=$OUT

# whole_hand OUT: a whole hand with its files in OUT; the client's error output is OUT/hall.out.
whole_hand() {
  OUT=$1
  mkdir -p "$OUT"
  start_server "$E2E_SCENARIOS/whole_hand.scn"
  start_hall
  server_passes 150
  wait_exit "$HALL_PID" 15 || true
  grep -q "client ended code=0" "$OUT/hall.log" || fail "$(basename "$OUT"): $(grep "client ended" "$OUT/hall.log")"
  OUT=$MAIN_OUT
}

# No sound files beside the program folder: the missing files' folders, each named once.
whole_hand "$MAIN_OUT/no-files"
said=$MAIN_OUT/no-files/hall.out
grep -q "^dwrx: no sound file majiang.wav in $MAIN_OUT/common/music: " "$said" ||
  fail "no word of the missing music files: $(grep '^dwrx:' "$said")"
twice=$(sed -nE 's/^dwrx: no sound file .* in (.*): the game is silent.*/\1/p' "$said" | sort | uniq -d)
[ -z "$twice" ] || fail "a folder of missing sound files named more than once: $twice"
grep -q "no sound device" "$said" && fail "a sound device missing with SDL's dummy device"

# The files there and no sound device (an audio driver that does not exist): said once.
make_sound_files
E2E_AUDIO_DRIVER=no-such-driver whole_hand "$MAIN_OUT/no-device"
said=$MAIN_OUT/no-device/hall.out
[ "$(grep -c "^dwrx: no sound device (" "$said")" -eq 1 ] ||
  fail "the missing sound device not said once: $(grep '^dwrx:' "$said")"
grep -q "no sound file majiang.wav" "$said" && fail "the music file said missing where it is"
pass
