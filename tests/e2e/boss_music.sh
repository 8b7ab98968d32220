#!/usr/bin/env bash
# The boss arena's music starts when the vehicle touches the activator, not
# with the level: OpenAL Soft's wave writer records the mix (the effects bus
# muted, so only music is heard): silent while the vehicle waits at the
# start, loud once it has driven onto the activator.
source "$(dirname "$0")/lib.sh"

use_level_as_menu BossArena
use_wave_writer
wav="$WORK/mix.wav"
printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$wav" >"$ALSOFT_CONF"
sed -i -e 's/"SFXMute" : false/"SFXMute" : true/' "$WORK/assets/Levels/Levels.json"
grep -q '"SFXMute" : true' "$WORK/assets/Levels/Levels.json" || fail "could not mute the effects in the test copy"

start_game
wait_for_window
wait_for_log "Recompute"
sleep 3
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 640 360
xdotool keydown --window "$WINDOW" w
sleep 5
xdotool keyup --window "$WINDOW" w
sleep 5
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
grep -q "BaseAudioEngine" "$WORK/game.log" && fail "the audio layer reported an error"
[ -s "$wav" ] || fail "OpenAL Soft wrote no recording of the mix"

length=$(soxi -D "$wav") || fail "sox could not read the recording"
# Before the drive (the last 10 s are the drive and the fight's start).
quiet_end=$(awk -v l="$length" 'BEGIN { print (l > 11 ? l - 11 : 0) }')
at_least "$quiet_end" 1 || fail "the recording is too short: $length s"
stats() { sox "$wav" -n trim "$1" "$2" stat 2>&1; }
quiet=$(stats 0 "$quiet_end")
loud=$(stats "$(awk -v l="$length" 'BEGIN { print l - 2.5 }')" 2)
quiet_peak=$(awk '/^Maximum amplitude/ {print $3}' <<<"$quiet")
loud_rms=$(awk '/^RMS +amplitude/ {print $3}' <<<"$loud")
[ -n "$quiet_peak" ] && [ -n "$loud_rms" ] || fail "no amplitudes in the sox output: $quiet $loud"
at_least 0.001 "$quiet_peak" || fail "music before the activator: peak $quiet_peak"
at_least "$loud_rms" 0.01 || fail "no music after the activator: RMS $loud_rms"
echo "PASS (before the activator: peak $quiet_peak; after: RMS $loud_rms)"
