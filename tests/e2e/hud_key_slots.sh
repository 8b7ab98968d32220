#!/usr/bin/env bash
# The HUD shows as many key slots as the level has keys (1280 by 720): one
# in BossArena, three in LevelCloset; and "train" starts with no screw
# counted (its progress file, written when the game ends, has none taken).
# Pictures in the artifacts folder ("hud_*").
source "$(dirname "$0")/lib.sh"

# The key slots stand at the HUD's top right; an unlit key is a dark
# outline. Dark pixels in slot $2 (1..3) of shot $1.
slot_pixels() {
  local x=$((1029 + 58 * ($2 - 1) - 24))
  convert "$WORK/$1.png" -crop "48x64+$x+25" +repage -colorspace Gray -threshold 30% -negate \
    -format "%[fx:round(mean*w*h)]" info:
}

look_at_level BossArena hud_BossArena
for slot in 2 3; do
  [ "$(slot_pixels hud_BossArena $slot)" -lt 20 ] || fail "BossArena has one key but shows slot $slot"
done
[ "$(slot_pixels hud_BossArena 1)" -ge 60 ] || fail "BossArena does not show its one key slot"

look_at_level LevelCloset hud_LevelCloset
for slot in 1 2 3; do
  [ "$(slot_pixels hud_LevelCloset $slot)" -ge 60 ] || fail "LevelCloset has three keys but slot $slot is empty"
done

look_at_level train hud_train
python3 - "$WORK/assets/Levels/LevelManager/train.json" <<'PY' || fail "train counted a screw the player never drove to"
import json, sys
progress = json.load(open(sys.argv[1]))
taken = [e for e in progress.get("Collectibles") or [] if e.get("value")]
if not progress.get("Collectibles"):
    sys.exit("no screws recorded")
sys.exit("%d screws taken at the start" % len(taken) if taken else 0)
PY
echo "PASS (BossArena shows one key slot, LevelCloset three; train starts at 0 screws)"
