#!/usr/bin/env bash
# Every level of the shipped level list loads, in Play and in Edit, without
# one error, warning or "not found" line in the game's output; a screenshot
# of each level in Play is kept as an artifact.
source "$(dirname "$0")/lib.sh"

levels=$(python3 -c 'import json,sys; print(" ".join(json.load(open(sys.argv[1]))["Levels"]))' \
  "$SOURCE_ASSETS/Levels/Levels.json")
[ -n "$levels" ] || fail "no levels in the level list"

# Lines that are not the level's: the X server offers no 8-sample visual, and
# the start-level switch of the test copy announces itself. The asset lists
# name what start-up loads by itself (the splash logo, the editor's camera),
# as a save in the editor writes them, and the first level finds those two
# loaded already.
harmless='a window with 8 samples was refused|the level list has no level "Menu"; starting with'
harmless="$harmless"'|This resource assets.Textures.Morvane_logo_red.png was already been loaded'
harmless="$harmless"'|This resource assets.Archetypes.EditorCamera.json was already been loaded'

# The level manager's note that a level has nothing of a kind (the boss
# arena has no screws) is true, and accepted, only when the level has none.
untagged_notes() {
  python3 - "$WORK/assets/Levels/$1.json" "$(dirname "$0")/fixtures" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[2])
from stage_level import walk
tags = {t for o in walk(json.load(open(sys.argv[1]))["GameObjects"]) for t in (o.get("mTag") or [])}
notes = {"Collectible": "Collectible", "Objective": "Collectibles", "DropsCollective": "Decorative"}
print("|".join("Couldn't find tag: \\(%s\\)" % label for tag, label in notes.items() if tag not in tags) or "^$")
PY
}

failures=""
for level in $levels; do
  for mode in play edit; do
    rm -rf "$WORK/assets"
    cp -r "$SOURCE_ASSETS" "$WORK/assets"
    start_in_level "$level" "$mode"
    start_game
    wait_for_window
    sleep 5
    [ "$mode" = play ] && screenshot "$level"
    stop_game
    [ "$GAME_STATUS" -eq 0 ] || failures="$failures\n$level ($mode): exit code $GAME_STATUS"
    accepted="$harmless|$(untagged_notes "$level")"
    bad=$(grep -iE 'error|warning|not found' "$WORK/game.log" | grep -vE "$accepted")
    if [ -n "$bad" ]; then
      failures="$failures\n$level ($mode):\n$bad"
    fi
    echo "$level ($mode): $(wc -l <"$WORK/game.log") lines of output"
  done
done
[ -z "$failures" ] || fail "$(echo -e "$failures")"
echo "PASS (every level loads in Play and in Edit; screenshots in ${ROVLET_ARTIFACTS:-$PWD/artifacts}/levels)"
