#!/usr/bin/env bash
# The shooting range with the first board straight in the line of fire: a
# left click destroys it, and the HUD's board counter changes from 0/10 to
# 1/10 (the counter's pixels differ, and stay so after the icon's pulse),
# while the plane counter stays as it was.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/shooting_range.bash"

stage_shooting_range --move Board0 6 0.9 0 --scale Board0 2

enter_shooting_range
grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"
pointer_in_middle
sleep 1
shoot_until_board_counted
board_change=$BOARD_CHANGE
plane_change=$(changed_pixels before after "$PLANE_COUNTER" 10%)
artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"
cp "$WORK/before.png" "$artifacts/minigame-before-shot.png"
cp "$WORK/after.png" "$artifacts/minigame-after-shot.png"
[ "$board_change" -gt 40 ] || fail "the board counter did not change after the shot ($board_change pixels)"
[ "$plane_change" -lt 10 ] || fail "the plane counter changed although no plane was hit ($plane_change pixels)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (board counter: $board_change pixels changed, plane counter: $plane_change)"
