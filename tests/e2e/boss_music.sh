#!/usr/bin/env bash
# The boss arena's music starts when the vehicle touches the activator, not
# with the level: OpenAL Soft's wave writer records the mix (the effects bus
# muted, so only music is heard): silent while the vehicle waits at the
# start, loud once it has driven onto the activator.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/boss_arena.bash"

use_level_as_menu BossArena
wav="$WORK/mix.wav"
use_wave_writer "$wav"
setting_on SFXMute

enter_boss_arena 3
drive_onto_activator
sleep 5
stop_recording "$wav"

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
