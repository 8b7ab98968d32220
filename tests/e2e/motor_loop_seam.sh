#!/usr/bin/env bash
# The vehicle's motor loops without a click: in the recorded mix of the
# Sandbox level (the motor and no music), nothing rises above 6 kHz, where
# a jump at each pass through the loop (once a second) would show.
source "$(dirname "$0")/lib.sh"

use_level_as_menu Sandbox
grep -q '"mLevelMusic.mStartWithMusic" : true' "$WORK/assets/Levels/Menu.json" && fail "the Sandbox level starts music"
use_wave_writer "$WORK/mix.wav"

start_game
wait_for_window
wait_for_picture
# The motor plays from the level's start: several passes through its loop.
sleep 4
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
[ -s "$WORK/mix.wav" ] || fail "OpenAL Soft wrote no recording of the mix"
read -r rms < <(sox -V1 "$WORK/mix.wav" -n stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')
at_least "${rms:-0}" 0.003 || fail "the motor is not heard (RMS ${rms:-none}): the test would prove nothing"
highs=$(python3 "$(dirname "$0")/fixtures/mix_measure.py" clicks "$WORK/mix.wav") || fail "could not measure the recording"
at_least 0.0005 "$highs" || fail "the motor clicks: 10 ms above 6 kHz reach RMS $highs (the mix: RMS $rms)"
echo "PASS (mix RMS $rms; loudest 10 ms above 6 kHz: $highs)"
