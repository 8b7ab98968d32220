#!/usr/bin/env bash
# The running "Menu" scene is drawn: a screenshot of the window shows a lit
# scene (many colours, not one clear colour). The picture is kept as a test
# artifact in the build tree.
source "$(dirname "$0")/lib.sh"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"

start_game
wait_for_window
sleep 4
import -window "$WINDOW" "$WORK/menu.png" 2>/dev/null || fail "could not take a screenshot of the window"
cp "$WORK/menu.png" "$artifacts/menu.png"
colours=$(convert "$WORK/menu.png" -format "%k" info:)
[ "$colours" -ge 50 ] || fail "the window shows only $colours colours: the scene is not drawn"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS ($colours colours, screenshot in $artifacts/menu.png)"
