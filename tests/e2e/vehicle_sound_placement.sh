#!/usr/bin/env bash
# The Durvo's motor is heard by the ear on the vehicle camera wherever the
# vehicle is: with the vehicle driven off to a corner of the Sandbox arena,
# far beyond the motor's reach from the arena's centre, the recorded mix is
# still clearly loud. The game mixes mono, so the motor sounds the same in
# both channels of the recording (no hard panning to one side). Every other
# sound of the level is hushed in the test copy.
source "$(dirname "$0")/lib.sh"

use_level_as_menu Sandbox
grep -q '"mLevelMusic.mStartWithMusic" : true' "$WORK/assets/Levels/Menu.json" && fail "the Sandbox level starts music: the test would not prove the 3D sound"
python3 - "$WORK/assets/Levels/Menu.json" <<'PY' || fail "could not move the vehicle in the test copy"
import json, sys
path = sys.argv[1]
level = json.load(open(path))
moved = 0
for child in level["GameObjects"]["mChildList"]:
    if child and child.get("mName") in ("Durvo", "DurvoCamera", "Cross"):
        child["mTransform"]["mPosition"]["x"] += 65.0
        child["mTransform"]["mPosition"]["z"] += 55.0
        moved += 1
if moved != 3:
    sys.exit("the level has no Durvo, DurvoCamera and Cross at its top")
# Only the vehicle's motor sounds: the enemies near the centre are hushed.
def hush(node, path):
    if not node:
        return
    path = path + "/" + node.get("mName", "")
    source = (node.get("mComponentMap") or {}).get("SoundSource")
    if source and path != "/RootOfWorld/Durvo/MotorSound":
        source["volume"] = 0.0
    for child in node.get("mChildList") or []:
        if child:
            hush(child, path)
hush(level["GameObjects"], "")
json.dump(level, open(path, "w"), indent=2)
PY
use_wave_writer

record_mix corner
at_least "$PEAK" 0.02 && at_least "$RMS" 0.003 || fail "the motor is not heard with the vehicle in a corner: RMS $RMS, peak $PEAK"
wav="$WORK/corner.wav"
left=$(sox "$wav" -n remix 1 stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')
right=$(sox "$wav" -n remix 2 stat 2>&1 | awk '/^RMS +amplitude/ {print $3}')
[ -n "$left" ] && [ -n "$right" ] || fail "could not measure the two channels"
awk -v l="$left" -v r="$right" 'BEGIN { d = l - r; if (d < 0) d = -d; m = (l > r ? l : r); exit !(m > 0 && d <= 0.1 * m) }' ||
  fail "the channels differ (left RMS $left, right RMS $right): the mono mix is panned"
echo "PASS (corner: RMS $RMS, peak $PEAK; left $left, right $right)"
