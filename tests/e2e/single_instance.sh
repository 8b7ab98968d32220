#!/usr/bin/env bash
# While one copy runs, a second one exits with code 1 at once and opens no window.
source "$(dirname "$0")/lib.sh"

start_game
wait_for_window
start=$(date +%s%N)
(cd "$WORK" && "$ROVLET_BIN" >"$WORK/second.log" 2>&1)
second=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$second" -eq 1 ] || fail "the second copy exited with $second, not 1"
[ "$elapsed_ms" -lt 3000 ] || fail "the second copy took $elapsed_ms ms to give up"
[ "$(xdotool search --name 'Rovlet!' | wc -l)" -ge 1 ] || fail "the first copy's window is gone"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "the first copy exited with $GAME_STATUS"
echo "PASS"
