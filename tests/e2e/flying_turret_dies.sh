#!/usr/bin/env bash
# A flying turret of Blackboard's arena falls to the vehicle's shots in the
# running game, also while it still sleeps: moved into the line of fire (its
# activator away from the vehicle), it is gone from the level saved in
# Pause after a few bursts, and the arena gate counts it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/run_helpers.bash"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" Blackboard --no-intro \
  --move FlyingTurret0 26 2.2 0 || fail "could not stage the level"

start_game
wait_for_window
wait_for_level_drawn
grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"
centre_pointer
sleep 2
save_state s
[ -n "$(position_of s FlyingTurret0)" ] || fail "no flying turret to begin with"
bursts=0
until [ -z "$(position_of s FlyingTurret0)" ]; do
  [ $bursts -ge 8 ] && fail "the flying turret still stands after $bursts bursts of four shots"
  burst 4
  # It blows apart and dies two seconds later.
  sleep 3
  save_state s
  bursts=$((bursts + 1))
done
screenshot flying-turret-down
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (down after $bursts bursts)"
