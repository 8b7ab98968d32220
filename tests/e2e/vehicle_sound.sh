#!/usr/bin/env bash
# The Durvo's motor is a 3D sound on the vehicle, heard by the listener that
# rides with it: the recorded mix of the Sandbox level (which has no music)
# is clearly loud, and silent with the effects bus muted.
source "$(dirname "$0")/lib.sh"

use_level_as_menu Sandbox
grep -q '"mLevelMusic.mStartWithMusic" : true' "$WORK/assets/Levels/Menu.json" && fail "the Sandbox level starts music: the test would not prove the 3D sound"
use_wave_writer

record_mix motor
at_least "$PEAK" 0.02 && at_least "$RMS" 0.003 || fail "the vehicle's motor is not heard: RMS $RMS, peak $PEAK"
loud="RMS $RMS, peak $PEAK"

record_mix effects-muted SFXMute
at_least 0.001 "$PEAK" || fail "with the effects bus muted the vehicle still sounds: RMS $RMS, peak $PEAK"

echo "PASS (motor: $loud; effects muted: silent)"
