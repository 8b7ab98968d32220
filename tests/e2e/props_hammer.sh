#!/usr/bin/env bash
# The hammer of the Props level swings for ever: among the level trees saved
# from Pause over some seconds of play it stands up in one and lies (nearly)
# down in another, and its head follows.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/props_helpers.bash"

use_props_level 0 0 0
start_props_game
lowest=1000
highest=-1
angles=""
for i in $(seq 1 10); do
  save_from_pause "swing$i"
  angle=$(saved "swing$i" Hammer angle)
  awk -v a="$angle" -v l="$lowest" 'BEGIN { exit !(a < l) }' && lowest=$angle
  awk -v a="$angle" -v h="$highest" 'BEGIN { exit !(a > h) }' && highest=$angle
  angles="$angles $angle"
  at_least 10 "$lowest" && at_least "$highest" 60 && break
done
at_least 10 "$lowest" || fail "the hammer never stood up: angles$angles"
at_least "$highest" 60 || fail "the hammer never swung down: angles$angles"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (hammer angles$angles)"
