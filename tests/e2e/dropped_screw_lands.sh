#!/usr/bin/env bash
# A screw an enemy drops in play falls onto the floor and stays there (it
# once fell through the world: its collision group met nothing). In the
# test copy the sandbox's kamikaze carries a screw and has no life, so it
# dies and drops it as soon as play starts; its archetype is made savable
# there so that a save in Pause shows where the screw came to rest.
source "$(dirname "$0")/lib.sh"
# The kamikaze's and the crane's trace lines tell when they died or landed.
export ROVLET_DEBUG_LINES=1

python3 - "$WORK/assets/Levels/Sandbox.json" "$WORK/assets/Levels/Menu.json" <<'PY' || fail "could not prepare the test level"
import json, sys
from level_tree import below
level = json.load(open(sys.argv[1]))
k = next((k for k in ((c.get("mComponentMap") or {}).get("Kamikaze") for c in below(level["GameObjects"]))
          if k is not None), None)
assert k is not None, "no kamikaze"
k["mDropsScrew"] = True
k["mMaxLife"] = 0.0
json.dump(level, open(sys.argv[2], "w"), indent=1)
PY
python3 - "$WORK/assets/Levels/Assets/SandboxAssets.json" "$WORK/assets/Levels/Assets/MenuAssets.json" <<'PY' || fail "could not prepare the asset list"
import json, sys
assets = json.load(open(sys.argv[1]))
assets["Archetypes"].append({"MetaFile": "", "PathFile": "assets\\Archetypes\\DroppedCollectible.json"})
json.dump(assets, open(sys.argv[2], "w"), indent=1)
PY
python3 - "$WORK/assets/Archetypes/DroppedCollectible.json" <<'PY' || fail "could not prepare the archetype"
import json, sys
path = sys.argv[1]
archetype = json.load(open(path))
archetype["mTag"] = [t for t in (archetype.get("mTag") or []) if t != "DontSerialize"] or None
json.dump(archetype, open(path, "w"), indent=1)
PY

start_game
wait_for_window
wait_for_picture
wait_for_log "dieeeeeee"
sleep 5
save_in_pause

height=$(python3 - "$WORK/assets/Levels/Menu.json" <<'PY'
import json, sys
from level_tree import below
print(next((c["mTransform"]["mPosition"]["y"] for c in below(json.load(open(sys.argv[1]))["GameObjects"])
            if c.get("mName") == "DroppedCollectible"), None))
PY
)
[ "$height" != "None" ] || fail "no dropped screw in the saved level"
awk -v y="$height" 'BEGIN { exit !(y > -0.5 && y < 3.0) }' || fail "the dropped screw is at height $height, not on the floor (0)"

stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the screw rests at height $height)"
