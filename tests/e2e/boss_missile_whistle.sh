#!/usr/bin/env bash
# The boss's missiles are heard as they fall. OpenAL Soft's wave writer
# records the mix of a fight (music muted). In this test's copy the
# missile's sound is a probe of the whistle's length and loudness, a steady
# 2.5 kHz tone, so that sox can tell it from the motor, the turrets and the
# explosions (the band measured holds its Doppler rise, up to twice the
# pitch, as the missiles come down): it must sound for at least a second
# and grow louder as the missiles come down toward their markers, though
# they are dropped from 600-800 units up.
source "$(dirname "$0")/lib.sh"

use_level_as_menu BossArena
use_wave_writer
wav="$WORK/mix.wav"
printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$wav" >"$ALSOFT_CONF"
sed -i -e 's/"MusicMute" : false/"MusicMute" : true/' "$WORK/assets/Levels/Levels.json"
grep -q '"MusicMute" : true' "$WORK/assets/Levels/Levels.json" || fail "could not mute the music in the test copy"
probe="$WORK/assets/Sounds/MissileFall.wav"
sox -R -n -r 22050 -c 1 -b 16 "$probe" synth 1.6 sine 2500 fade h 0.05 1.6 0.05 pad 0 0.5 gain -n -3 ||
  fail "could not make the probe sound"

start_game
wait_for_window
wait_for_log "Recompute"
sleep 2
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 640 360
# Onto the activator and into the gutter between the tiles.
xdotool keydown --window "$WINDOW" w
sleep 5
xdotool keyup --window "$WINDOW" w
# The boss enters (6 s), fires after 10 s of circling; the missiles climb
# for 4 s and fall for about 5 s. Under load a game second may take longer.
wait_for_log '^[0-9]\+$'
sleep 26
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
grep -q "BaseAudioEngine" "$WORK/game.log" && fail "the audio layer reported an error"
[ -s "$wav" ] || fail "OpenAL Soft wrote no recording of the mix"

length=$(soxi -D "$wav") || fail "sox could not read the recording"
# The probe's band in windows of 0.2 s; "well above" is ten times the
# band's mean over the whole recording.
step=0.2
levels=()
t=0
while at_least "$(awk -v l="$length" -v t="$t" -v s="$step" 'BEGIN { print l - t - s }')" 0; do
  levels+=("$(sox "$wav" -n trim "$t" "$step" sinc 2300-5500 stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')")
  t=$(awk -v t="$t" -v s="$step" 'BEGIN { print t + s }')
done
[ "${#levels[@]}" -gt 50 ] || fail "the recording is too short: $length s"
# The longest run of windows well above the band's usual level, and how the
# level grows within it.
read -r run first last <<<"$(printf '%s\n' "${levels[@]}" | awk '
  { v[NR] = $1; total += $1 }
  END {
    floor = 10 * total / NR; if (floor < 0.003) floor = 0.003
    best = 0; len = 0
    for (i = 1; i <= NR; i++) {
      if (v[i] > floor) { len++; if (len > best) { best = len; end = i } } else len = 0
    }
    if (best < 3) { print best, 0, 0; exit }
    third = int(best / 3); a = 0; b = 0
    for (i = end - best + 1; i <= end - best + third; i++) a += v[i]
    for (i = end - third + 1; i <= end; i++) b += v[i]
    print best, a / third, b / third
  }')"
seconds=$(awk -v r="$run" -v s="$step" 'BEGIN { print r * s }')
at_least "$seconds" 1.0 || fail "the falling missiles' sound was heard for $seconds s (at least 1 s expected)"
at_least "$last" "$first" || fail "the sound faded as the missiles came down (from $first to $last)"
echo "PASS (heard for $seconds s, from $first to $last as the missiles came down)"
