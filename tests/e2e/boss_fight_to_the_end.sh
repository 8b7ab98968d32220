#!/usr/bin/env bash
# The boss fight played to its end in the running game with the shipped
# arena and timings, by real keys and mouse moves chosen from what the
# screen shows (boss_fight_to_the_end.py): over the bridge onto the
# activator, the three open boards hit from the strip before the pit, the
# mine thrown on the weak point, three times, then into the final portal,
# which leads to the ending's level. The player drives round a small circle
# under the boards, so that the flying enemies' shots miss it, and shoots
# back at them; their bullets do their shipped damage.
source "$(dirname "$0")/lib.sh"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}/boss-fight"
rm -rf "$artifacts"
mkdir -p "$artifacts"
use_level_as_menu BossArena

start_game
wait_for_window
wait_for_log "Recompute"
sleep 2
grep -q "builder not found" "$WORK/game.log" && fail "a component of the arena is not registered"
python3 "$(dirname "$0")/boss_fight_to_the_end.py" "$WINDOW" "$WORK/game.log" "$artifacts" 780 ||
  fail "the fight was not played to its end"
grep -q "builder not found" "$WORK/game.log" && fail "a component of the ending is not registered"
# The ending's station under its orange evening sky.
sky=$(convert "$artifacts/"*-ending.png -crop 1280x120+0+180 -format "%[fx:mean.r - mean.b]" info: 2>/dev/null || echo 0)
at_least "$sky" 0.25 || fail "the level after the portal is not the ending's (sky red excess $sky)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the boss lost its three lives and the final portal led to the ending)"
