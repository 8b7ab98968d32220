#!/usr/bin/env bash
# A designer who opens a shipped level in the editor and saves it without a
# change finds every file as it was: the level, its asset list and the
# archetypes. The generator writes them as the engine does (numbers as the
# engine's floats print, the asset list in the engine's order), so a first
# save does not turn a shipped level into a diff. Each level of the list is
# opened in Edit and saved with Ctrl+S.
source "$(dirname "$0")/lib.sh"

levels=$(python3 -c 'import json,sys; print(" ".join(json.load(open(sys.argv[1]))["Levels"]))' \
  "$SOURCE_ASSETS/Levels/Levels.json") || fail "could not read the level list"
[ -n "$levels" ] || fail "the level list is empty"
cp "$SOURCE_ASSETS/Levels/Levels.json" "$WORK/levels.json"

failures=""
for level in ${ONLY_LEVELS:-$levels}; do
  cp "$WORK/levels.json" "$WORK/assets/Levels/Levels.json"
  start_in_level "$level" edit
  level_file=$(python3 -c 'import json,sys; e=json.load(open(sys.argv[1]))["Levels"][sys.argv[2]]; print(e["mFilenameLevel"].replace("\\","/") + " " + e["mFilenameAssets"].replace("\\","/"))' \
    "$WORK/levels.json" "$level")
  start_game
  wait_for_window
  wait_for_log "Window created"
  # A loaded machine may draw a frame a second: the chord is held and
  # pressed again until the game says it saved.
  saved=""
  for attempt in 1 2 3 4 5; do
    press_chord "$WINDOW" ctrl s
    for tick in $(seq 20); do
      grep -q "Saving Objects in level: $level" "$WORK/game.log" && { saved=yes; break; }
      kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before it saved $level"
      sleep 0.5
    done
    [ -n "$saved" ] && break
  done
  [ -n "$saved" ] || fail "Ctrl+S did not save $level"
  sleep 1
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS ($level)"
  for file in $level_file $(cd "$SOURCE_ASSETS/.." && ls assets/Archetypes/*.json); do
    if ! cmp -s "$SOURCE_ASSETS/../$file" "$WORK/$file"; then
      echo "--- $level: $file changed at the save:"
      diff "$SOURCE_ASSETS/../$file" "$WORK/$file" | head -8
      failures="$failures $level:$(basename "$file")"
      cp "$SOURCE_ASSETS/../$file" "$WORK/$file"
    fi
  done
done
[ -z "$failures" ] || fail "a save without a change rewrote:$failures"
echo "PASS (saved unchanged: $levels)"
