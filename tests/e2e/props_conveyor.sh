#!/usr/bin/env bash
# The vehicle starts parked on the conveyor belt of the Props level and is
# carried along it (+Z) without a key pressed, staying on its line.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/props_helpers.bash"

use_props_level 40 0.05 0
start_props_game
save_from_pause first
z1=$(saved first Durvo z)
# A loaded machine plays slower: a few more saves before giving up.
for i in 1 2 3 4 5; do
  sleep 2
  save_from_pause "later$i"
  z2=$(saved "later$i" Durvo z)
  awk -v a="$z1" -v b="$z2" 'BEGIN { exit !(b - a >= 3) }' && break
done
awk -v a="$z1" -v b="$z2" 'BEGIN { exit !(b - a >= 3) }' || fail "the belt did not carry the vehicle: z $z1 then $z2"
near "$(saved "later$i" Durvo x)" 40 0.5 || fail "the vehicle left the belt's line: x $(saved "later$i" Durvo x)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (carried from z $z1 to z $z2)"
