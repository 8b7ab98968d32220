#!/usr/bin/env bash
# A run that starts in Play in a game level (not the main menu, whose asset
# list is the only one the editor saved into) still has the editor's camera:
# Ctrl+Shift+F6 pauses under it, placed where the game camera was, and
# Ctrl+Shift+F7 then edits the level under it.
source "$(dirname "$0")/lib.sh"

for level in Overworld LevelCloset; do
  cp "$SOURCE_ASSETS/Levels/Levels.json" "$WORK/assets/Levels/Levels.json"
  start_in_level "$level" play
  start_game
  wait_for_window
  wait_for_level_drawn
  sleep 1
  shot "${level}_play"
  press_chord "$WINDOW" ctrl shift F6
  # Paused when the editor's menu bar covers the top of the window.
  tries=0
  until shot "${level}_pause" && [ "$(changed_pixels "${level}_play" "${level}_pause" 600x16+0+2)" -gt 2000 ]; do
    [ $tries -ge 60 ] && fail "Ctrl+Shift+F6 did not pause $level within 30 s"
    sleep 0.5
    tries=$((tries + 1))
  done
  sleep 1
  shot "${level}_pause"
  press_chord "$WINDOW" ctrl shift F7
  sleep 3
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS ($level)"
  grep -q "the editor has no camera" "$WORK/game.log" && fail "the editor had no camera in $level"
  # The middle of the picture (between the editor's windows) shows what the
  # game camera showed: the editor camera took its place. (The closet opens
  # with its intro's own moving camera.)
  [ "$level" = Overworld ] || continue
  differ=$(changed_pixels "${level}_play" "${level}_pause" 480x300+350+150 10%)
  [ "$differ" -lt 43200 ] || fail "the paused view of $level is not the game camera's ($differ of 144000 pixels differ)"
done
echo "PASS"
