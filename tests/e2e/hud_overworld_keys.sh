#!/usr/bin/env bash
# The overworld's HUD says how many keys the player holds (its text changes
# between 0 and 4 keys held, and no empty key outlines show), and the
# locked doors' missing-keys signs stand in the doorways, clear of the HUD
# at the top of the picture; the doors no longer print their key counts.
# Pictures in the artifacts folder ("overworld_*").
source "$(dirname "$0")/lib.sh"

SIGN="rgb(255,217,51)"
KEYS_TEXT="260x50+1000+8"     # "Keys: N" at the HUD's top right

# Drives along the hub with $1 keys held; the pictures are overworld_$1
# (at the start) and overworld_$1_door (beside a locked door).
visit_hub() {
  python3 - "$WORK/assets/Levels/Levels.json" "$1" <<'PY' || fail "could not set the keys held"
import json, sys
path, keys = sys.argv[1], int(sys.argv[2])
data = json.load(open(path))
data["mGlobalSettings"]["collectedKeys"] = keys
json.dump(data, open(path, "w"), indent="\t")
PY
  start_game
  wait_for_window
  wait_for_level_drawn
  hold_key space 0.5
  sleep 2
  screenshot "overworld_$1"
  hold_key d 2.5
  sleep 1
  screenshot "overworld_$1_door"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS with $1 keys"
  # The locked doors' key count is a trace line, off by default.
  if grep -qx '[0-9][0-9]*' "$WORK/game.log"; then fail "bare numbers in the game's output with $1 keys"; fi
}

cp "$SOURCE_ASSETS/Levels/Levels.json" "$WORK/assets/Levels/Levels.json"
start_in_level Overworld
grep -q '"collectedKeys"' "$WORK/assets/Levels/Levels.json" || fail "the settings hold no key count"
visit_hub 0
visit_hub 4
changed=$(changed_pixels overworld_0 overworld_4 "$KEYS_TEXT" 10%)
[ "$changed" -gt 40 ] || fail "the HUD's key count looks the same with 0 and 4 keys held ($changed pixels differ)"
for keys in 0 4; do
  seen=$(count_colour "overworld_${keys}_door" "1280x720+0+0" "$SIGN" 12%)
  high=$(count_colour "overworld_${keys}_door" "1280x110+0+0" "$SIGN" 12%)
  [ "$seen" -gt 30 ] || fail "no missing-keys sign in sight beside the locked door ($keys keys)"
  [ "$high" -lt 5 ] || fail "the missing-keys sign reaches the HUD's rows at the top ($high pixels, $keys keys)"
done
echo "PASS (key count text differs by $changed pixels; the signs stay below the HUD)"
