#!/usr/bin/env bash
# The overworld, with keys enough for every door and the vehicle just in
# front of the shooting range's door: driving into it plays the exit and
# loads "ShootingMinigame1", which starts afresh on its first entry (its
# level manager writes the range's progress file) and runs its countdown.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/overworld_door.bash"

enter_through_door ShootingMinigame1 94
echo "PASS"
