#!/usr/bin/env bash
# The boss's missiles are heard as they fall. OpenAL Soft's wave writer
# records the mix of a fight (music muted). In this test's copy the
# missile's sound is a probe of the whistle's length and loudness, a steady
# 2.5 kHz tone, so that sox can tell it from the motor, the turrets and the
# explosions (the band measured, 1.5-6.5 kHz, holds its Doppler rise, up to
# twice the pitch, as the missile comes down), and only one missile is
# left: its sound must be heard as the missile comes down toward its
# marker, though it is dropped from 600-800 units up.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/boss_arena.bash"

use_level_as_menu BossArena
wav="$WORK/mix.wav"
use_wave_writer "$wav"
setting_on MusicMute
# One missile, so that the whistles of missiles landing one after another do
# not overlap in the recording.
python3 - "$WORK/assets/Levels/Menu.json" <<'PY' || fail "could not keep one missile in the test copy"
import json, sys
level = json.load(open(sys.argv[1]))
children = level["GameObjects"]["mChildList"]
kept = [c for c in children if not (c and c["mName"] in ("Missile1", "Missile2"))]
assert len(kept) == len(children) - 2
level["GameObjects"]["mChildList"] = kept
json.dump(level, open(sys.argv[1], "w"), indent=1)
PY
probe="$WORK/assets/Sounds/MissileFall.wav"
sox -R -n -r 22050 -c 1 -b 16 "$probe" synth 1.6 sine 2500 fade h 0.05 1.6 0.05 pad 0 0.5 gain -n -3 ||
  fail "could not make the probe sound"

enter_boss_arena 2
# Onto the activator and into the gutter between the tiles.
drive_onto_activator
# The boss enters (6 s), fires after 10 s of circling; the missiles climb
# for 4 s and fall for about 5 s. Under load a game second may take longer.
wait_for_board
sleep 26
stop_recording "$wav"

length=$(soxi -D "$wav") || fail "sox could not read the recording"
# The probe's band in windows of 0.2 s.
step=0.2
levels=()
t=0
while at_least "$(awk -v l="$length" -v t="$t" -v s="$step" 'BEGIN { print l - t - s }')" 0; do
  levels+=("$(sox "$wav" -n trim "$t" "$step" sinc 1500-6500 stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')")
  t=$(awk -v t="$t" -v s="$step" 'BEGIN { print t + s }')
done
[ "${#levels[@]}" -gt 50 ] || fail "the recording is too short: $length s"
# The longest run of windows well above the band's usual level (eight times
# its median).
seconds=$(printf '%s\n' "${levels[@]}" | python3 -c '
import sys
v = [float(x) for x in sys.stdin.read().split()]
floor = max(8 * sorted(v)[len(v) // 2], 0.002)
best = run = 0
for x in v:
    run = run + 1 if x > floor else 0
    best = max(best, run)
print(round(best * float(sys.argv[1]), 2))
' "$step")
# The probe's 1.6 s start 1.6 s before the missile lands; the Doppler rise
# plays them faster (about a second). Heard only within 200 units, about
# half a second would be left.
at_least "$seconds" 0.8 || fail "the falling missile's sound was heard for $seconds s (at least 0.8 s expected)"
echo "PASS (heard for $seconds s as the missile came down)"
