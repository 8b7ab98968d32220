#!/usr/bin/env bash
# A lit scene is drawn: a screenshot of the window shows many colours, not
# one clear colour, and its free-flying camera moves with Ctrl and the mouse
# wheel. The scene (the former start scene) stands in for "Menu" in the
# test copy. The picture is kept as a test artifact in the build tree.
source "$(dirname "$0")/lib.sh"

cp "$(dirname "$0")/fixtures/FreeCameraScene.json" "$WORK/assets/Levels/Menu.json"
cp "$(dirname "$0")/fixtures/FreeCameraSceneAssets.json" "$WORK/assets/Levels/Assets/MenuAssets.json"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"

start_game
wait_for_window
sleep 4
import -window "$WINDOW" "$WORK/menu.png" 2>/dev/null || fail "could not take a screenshot of the window"
cp "$WORK/menu.png" "$artifacts/free_camera_scene.png"
colours=$(convert "$WORK/menu.png" -format "%k" info:)
[ "$colours" -ge 50 ] || fail "the window shows only $colours colours: the scene is not drawn"
# Ctrl + wheel flies the camera forward: most of the picture changes (the
# sparks alone change only a small patch).
xdotool windowfocus "$WINDOW" 2>/dev/null || true
xdotool mousemove --window "$WINDOW" 200 200
xdotool keydown ctrl
sleep 0.3
for _ in $(seq 1 15); do xdotool click 4; sleep 0.05; done
sleep 0.3
xdotool keyup ctrl
sleep 0.5
import -window "$WINDOW" "$WORK/menu-moved.png" 2>/dev/null || fail "could not take the second screenshot"
changed=$(compare -metric AE -fuzz 3% "$WORK/menu.png" "$WORK/menu-moved.png" null: 2>&1 | cut -d' ' -f1)
total=$(( $(identify -format "%w*%h" "$WORK/menu.png") ))
[ "${changed%.*}" -gt $((total / 5)) ] || fail "the free camera did not move: only $changed of $total pixels changed"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($colours colours, $changed of $total pixels changed by the flight, screenshot in $artifacts/free_camera_scene.png)"
