#!/usr/bin/env bash
# A level with nested objects and Testing components, started in Edit:
# Ctrl+Shift+F5 saves it and wakes it for Play, Ctrl+Shift+F7 reloads it in
# Edit from its file, Ctrl+Shift+F5 saves it again. The level file, its asset
# list and the collision groups come back with the content they had, and the
# components woke once per Play entry from Edit.
source "$(dirname "$0")/lib.sh"

fixtures="$(dirname "$0")/fixtures"
cp "$fixtures/TestingLevel.json" "$WORK/assets/Levels/Menu.json"
start_in_editor
cp "$WORK/assets/Levels/Menu.json" "$WORK/level.before"
[ -f "$WORK/assets/CollisionGroups/ColGroups.json" ] && cp "$WORK/assets/CollisionGroups/ColGroups.json" "$WORK/groups.before"

start_game
wait_for_window
wait_for_log "Window created"
sleep 2
grep -q "im on awaking" "$WORK/game.log" && fail "a level loaded in Edit was woken"

press_chord "$WINDOW" ctrl shift F5
wait_for_log "Saving Objects in level: Menu"
wait_for_log "im on awaking" 2
# The asset list is written from everything loaded (the splash logo among
# it); from here on it must come back the same.
cp "$WORK/assets/Levels/Assets/MenuAssets.json" "$WORK/assets.before"
cmp -s "$WORK/assets/Levels/Menu.json" "$WORK/level.before" || {
  diff "$WORK/level.before" "$WORK/assets/Levels/Menu.json" | head -20
  fail "the saved level differs from the file that was loaded"
}

press_chord "$WINDOW" ctrl shift F7
press_chord "$WINDOW" ctrl shift F5
wait_for_log "Saving Objects in level: Menu" 2
wait_for_log "im on awaking" 4
cmp -s "$WORK/assets/Levels/Menu.json" "$WORK/level.before" || fail "after reloading in Edit the saved level differs"
cmp -s "$WORK/assets/Levels/Assets/MenuAssets.json" "$WORK/assets.before" || {
  diff "$WORK/assets.before" "$WORK/assets/Levels/Assets/MenuAssets.json" | head -20
  fail "the asset list changed"
}
if [ -f "$WORK/groups.before" ]; then
  cmp -s "$WORK/assets/CollisionGroups/ColGroups.json" "$WORK/groups.before" || fail "the collision groups changed"
fi

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS"
