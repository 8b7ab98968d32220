#!/usr/bin/env bash
# Two objects ride their paths in Play, each driven by a MovingBlock: a
# cube on a linear path in the left half of the view and a ball on a Bezier
# curve in the right half. In two screenshots a second apart both halves
# differ clearly. Control: the same level without the drivers keeps still,
# so the change comes from the paths and nothing else in the scene moves.
source "$(dirname "$0")/lib.sh"

fixture="$(dirname "$0")/fixtures/PathLevel.json"

# Runs the level in Play and takes two screenshots a second apart; sets
# LEFT and RIGHT to the pixels changed in each half of the window.
run_and_capture() {
  local label="$1" a="$WORK/$1-a.png" b="$WORK/$1-b.png" width height
  start_game
  wait_for_window
  wait_for_picture "$a"
  sleep 0.5
  shot "$label-a"
  sleep 1
  import -window "$WINDOW" "$b" 2>/dev/null || fail "could not take the second screenshot ($label)"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS ($label)"
  width=$(identify -format "%w" "$a")
  height=$(identify -format "%h" "$a")
  LEFT=$(changed_pixels "$label-a" "$label-b" "$((width / 2))x${height}+0+0" 3%)
  RIGHT=$(changed_pixels "$label-a" "$label-b" "$((width / 2))x${height}+$((width / 2))+0" 3%)
}

cp "$fixture" "$WORK/assets/Levels/Menu.json"
run_and_capture moving
if grep -q "MovingBlock builder not found" "$WORK/game.log"; then
  fail "the game registers no MovingBlock, the component that drives the paths"
fi
grep -q "Path3D" "$WORK/game.log" && fail "the paths of the level were not read cleanly"
# The cube covers some 25000 pixels, the ball some 8000; each travels more
# than its own width in a second.
[ "$LEFT" -ge 3000 ] || fail "the cube did not follow its linear path: $LEFT pixels changed in a second"
[ "$RIGHT" -ge 3000 ] || fail "the ball did not follow its Bezier path: $RIGHT pixels changed in a second"
moved="$LEFT + $RIGHT"

sed -e '/"MovingBlock" : null,/d' "$fixture" >"$WORK/assets/Levels/Menu.json"
grep -q '"MovingBlock"' "$WORK/assets/Levels/Menu.json" && fail "could not remove the drivers in the test copy"
run_and_capture still
[ $((LEFT + RIGHT)) -le 200 ] || fail "the level changes without its paths being followed: $LEFT + $RIGHT pixels changed in a second"
echo "PASS ($moved pixels changed in a second while the paths were followed, $LEFT + $RIGHT without)"
