#!/usr/bin/env bash
# The overworld, with keys enough for every door and the vehicle just in
# front of the TV room's door: driving into it plays the exit and loads
# "TubeTVLevel", which starts afresh on its first entry (its level manager
# writes the room's progress file).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/overworld_door.bash"

enter_through_door TubeTVLevel 120
echo "PASS"
