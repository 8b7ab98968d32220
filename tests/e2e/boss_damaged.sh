#!/usr/bin/env bash
# The boss's damaged cinematic in the running game. In this test's copy of
# the arena the three dart boards' contact boxes are widened to cover the
# whole arena (and made ghosts, so they push nothing) and the vehicle cannot
# die: every bullet the player fires then reaches whichever board is open.
# Clicking through the fight hits the three boards as they open; the third
# hit starts the damaged cinematic, whose "Damaged" showcase cuts the camera
# away and hides the HUD (its red health bar disappears) while the vehicle
# is alive.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/boss_arena.bash"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"

level="$WORK/assets/Levels/Menu.json"
cp "$WORK/assets/Levels/Assets/BossArenaAssets.json" "$WORK/assets/Levels/Assets/MenuAssets.json"
python3 - "$WORK/assets/Levels/BossArena.json" "$level" <<'PY' || fail "could not prepare the arena copy"
import json, sys
from level_tree import walk
with open(sys.argv[1]) as f:
    level = json.load(f)
boards = 0
for o in walk(level["GameObjects"]):
    components = o.get("mComponentMap") or {}
    if "RotatingTarget" in components:
        shape = components["Collider"]["Collider 0"]
        shape["mScale"] = {"x": 500.0, "y": 500.0, "z": 500.0}
        shape["mGhost"] = True
        boards += 1
    if "DurvoHealthComponent" in components:
        components["DurvoHealthComponent"]["mHealthRestart"] = 1.0e9
assert boards == 3, boards
with open(sys.argv[2], "w") as f:
    json.dump(level, f, indent=1)
PY


# Pixels of the health bar's red in the HUD's top-left corner of shot $1.
health_red() {
  local w h
  w=$(identify -format "%w" "$WORK/$1.png")
  h=$(identify -format "%h" "$WORK/$1.png")
  convert "$WORK/$1.png" -crop "$((w / 3))x$((h / 8))+0+0" +repage -fuzz 12% -fill white -opaque "rgb(229,38,25)" \
    -fill black +opaque white -format "%[fx:int(mean*w*h)]" info: 2>/dev/null || echo 0
}

enter_boss_arena 3
shot before
bar=$(health_red before)
[ "$bar" -gt 200 ] || fail "no health bar in the HUD before the fight ($bar red pixels)"

drive_onto_activator
# The cannon points up, so its bullets clear the rising tiles.
for i in $(seq 1 15); do
  xdotool mousemove_relative -- 0 -30
  sleep 0.05
done
# The boss enters (6 s), then a board opens every 6 s once the last was hit.
wait_for_board
hidden=""
for i in $(seq 1 90); do
  # A press held over a few frames, as a player clicks.
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  sleep 0.25
  shot during
  red=$(health_red during)
  if [ "$red" -lt 20 ]; then hidden=$i; break; fi
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended during the fight"
done
[ -n "$hidden" ] || fail "no cinematic hid the HUD within the fight (the boards were not all hit)"
[ "$(boards_opened)" -ge 3 ] || fail "fewer than three boards opened before the cinematic"
grep -q "STATE MACHINE WARNING" "$WORK/game.log" && fail "the boss asked for a state it does not have"
cp "$WORK/during.png" "$artifacts/boss-damaged.png"
# The showcase ends after 6 s and gives the HUD back, with the vehicle alive.
back=""
for i in $(seq 1 24); do
  sleep 0.5
  shot after
  if [ "$(health_red after)" -gt 200 ]; then back=$i; break; fi
done
[ -n "$back" ] || fail "the HUD did not come back after the cinematic"
sleep 2
shot after
[ "$(health_red after)" -gt 200 ] || fail "the HUD went away again after the cinematic (the vehicle died?)"
cp "$WORK/after.png" "$artifacts/boss-weakpoint.png"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the damaged cinematic hid the HUD after $(boards_opened) boards opened)"
