#!/usr/bin/env bash
# Ctrl+Shift+F8 in Play reloads the level in Play: its components wake
# again, and nothing is saved on the way.
source "$(dirname "$0")/lib.sh"

cp "$(dirname "$0")/fixtures/TestingLevel.json" "$WORK/assets/Levels/Menu.json"
touch -d '2000-01-01' "$WORK/assets/Levels/Menu.json"

start_game
wait_for_window
wait_for_log "im on awaking" 2
sleep 0.5
[ "$(grep -c 'im on awaking' "$WORK/game.log")" -eq 2 ] || fail "a level loaded in Play was woken more than once"
press_chord "$WINDOW" ctrl shift F8
wait_for_log "im on awaking" 4
grep -q "Saving Objects" "$WORK/game.log" && fail "a restart in Play saved the level"
[ "$WORK/assets/Levels/Menu.json" -nt "$WORK/game.log" ] && fail "the level file was written"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS"
