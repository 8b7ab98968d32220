#!/usr/bin/env bash
# A save in Pause in the middle of the boss fight writes the arena as the
# level made it: the same objects with the same components (nothing the
# floor gave its tiles, every missile's marker under its missile, no marker
# under the root), though the tiles are raised and missiles are falling.
# The saved arena loads back without a complaint, and backing onto the
# activator starts the fight again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/boss_arena.bash"

use_level_as_menu BossArena
level="$WORK/assets/Levels/Menu.json"

# One line per object (its path of names) and per component of it; then
# "falling N" for the missiles written with a moving body, "rootmarkers N".
# The pause menu's screens are the menus' business, not the arena's: the
# settings screen hangs its selection frame on the chosen row.
structure() {
  python3 - "$1" <<'PY'
import json, sys
root = json.load(open(sys.argv[1]))["GameObjects"]
lines, falling, markers = [], 0, 0
def walk(o, path):
    global falling
    for c in o.get("mChildList") or []:
        if not c or (not path and c["mName"] == "CameraSettings"):
            continue
        p = path + "/" + c["mName"]
        lines.append(p)
        components = c.get("mComponentMap") or {}
        lines.extend(p + ":" + k for k in components)
        if "MissileAttack" in components and components.get("RigidBody", {}).get("mState", 0) != 0:
            falling += 1
        walk(c, p)
walk(root, "")
markers = sum(1 for c in root.get("mChildList") or [] if c and c["mName"] == "Marker")
print("\n".join(sorted(lines)))
print("falling", falling)
print("rootmarkers", markers)
PY
}

structure "$level" >"$WORK/made.txt" || fail "could not read the arena"

enter_boss_arena 2
drive_onto_activator
# The first board opens 12 s after the activator, the missiles are dropped
# 8 s later and fall for about 5 s.
wait_for_board
sleep 9.5
save_in_pause
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"

structure "$level" >"$WORK/saved.txt" || fail "could not read the saved arena"
grep -q "^falling [1-9]" "$WORK/saved.txt" || fail "no missile was falling when the game was saved: $(tail -n 2 "$WORK/saved.txt")"
sed -i -e 's/^falling .*/falling -/' "$WORK/made.txt" "$WORK/saved.txt"
difference=$(diff "$WORK/made.txt" "$WORK/saved.txt")
[ -z "$difference" ] || fail "the save wrote the arena otherwise than it was made: $difference"

# The saved arena loads back; the vehicle stands where it was saved, some
# 30 units past the activator, and backs onto it.
mv "$WORK/game.log" "$WORK/first.log"
enter_boss_arena 2
grep -qiE "builder not found|error|warning: .*(RisingFloor|Marker)" "$WORK/game.log" &&
  fail "the saved arena did not load cleanly: $(grep -iE 'builder not found|error|warning' "$WORK/game.log" | grep -v "LevelManager" | head -n 3)"
hold_key s 2
wait_for_board
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS after the reload"
echo "PASS (the saved arena has the objects and components it was made with; the fight starts again after a reload)"
