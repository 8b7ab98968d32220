#!/usr/bin/env bash
# The turrets, flying turrets, cranes and carried screws are drawn with
# their own models: the game finds every model the levels name (no
# "Couldn't find Model" line), and the same views drawn with the
# primitives those models replaced (cubes and spheres, as the test copy is
# changed back) look different where the enemies and the crane stand.
# Views: Blackboard's arena (two flying turrets, one carrying a screw, and a
# turret) and Cinta's first crane. Pictures in the artifacts folder ("models_*").
source "$(dirname "$0")/lib.sh"

# Puts the vehicle and its camera at the given places in level $1 of the
# test copy, without the intro; with $4 "primitives" the generated models go
# back to the primitives they replaced.
prepare() {
  cp "$SOURCE_ASSETS/Levels/$1.json" "$WORK/assets/Levels/$1.json"
  cp "$SOURCE_ASSETS/Archetypes/DroppedCollectible.json" "$WORK/assets/Archetypes/DroppedCollectible.json"
  move_objects "$WORK/assets/Levels/$1.json" "Durvo=$2" "DurvoCamera=$3" ${EXTRA_MOVES:-}
  python3 - "$WORK/assets/Levels/$1.json" "$WORK/assets/Archetypes/DroppedCollectible.json" "${4:-}" <<'PY' ||
import json, sys
from level_tree import below
level_path, screw_path, mode = sys.argv[1:]
back = {"TurretPedestal": "Cube", "TurretHead": "Sphere", "TurretBarrel": "Cube", "FlyingBody": "Sphere",
        "Rotor": "Cube", "CraneMast": "Cube", "CraneArm": "Cube", "CraneLoad": "Cube", "Screw": "Cube"}
def to_primitives(objects):
    for o in objects:
        renderer = (o.get("mComponentMap") or {}).get("ModelRenderer")
        if renderer and renderer.get("mModelName") in back and (o["mName"] != "ScrewIcon"):
            if renderer["mModelName"] == "Screw" and "Collectible" in o["mComponentMap"]:
                continue
            renderer["mModelName"] = back[renderer["mModelName"]]
level = json.load(open(level_path))
for o in below(level["GameObjects"]):
    (o.get("mComponentMap") or {}).pop("ShowLevel", None)
if mode == "primitives":
    to_primitives(below(level["GameObjects"]))
    screw = json.load(open(screw_path))
    screw["mComponentMap"]["ModelRenderer"]["mModelName"] = "Cube"
    json.dump(screw, open(screw_path, "w"), indent="\t")
json.dump(level, open(level_path, "w"), indent="\t")
PY
    fail "could not prepare $1"
}

# Plays level $1 prepared as above and keeps the picture models_$1_$2.
view() {
  cp "$SOURCE_ASSETS/Levels/Levels.json" "$WORK/assets/Levels/Levels.json"
  start_in_level "$1"
  start_game
  wait_for_window
  wait_for_level_drawn
  sleep 2
  screenshot "models_$1_$2"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "$1 ($2): exit code $GAME_STATUS"
  if [ "$2" = "models" ] && grep -q "Couldn't find Model" "$WORK/game.log"; then
    fail "$1 names a model the game did not load: $(grep "Couldn't find Model" "$WORK/game.log" | head -n 1)"
  fi
}

for kind in models primitives; do
  # The arena's first flying turret, asleep in front of the view.
  EXTRA_MOVES="FlyingTurret0=130,3,-10" prepare Blackboard 114,0.2,-10 107,4,-10 "$kind"
  view Blackboard "$kind"
  prepare Cinta 80,10.2,0 70,15,0 "$kind"
  view Cinta "$kind"
done
# Blackboard: the near flying turret and its blades, the turret behind the shield.
flying=$(changed_pixels models_Blackboard_models models_Blackboard_primitives "400x220+450+180" 6%)
[ "$flying" -gt 800 ] || fail "the flying turret looks like its primitives ($flying pixels differ)"
# Cinta: the crane's mast.
mast=$(changed_pixels models_Cinta_models models_Cinta_primitives "120x420+340+60" 6%)
[ "$mast" -gt 800 ] || fail "the crane's mast looks like a plain box ($mast pixels differ)"
echo "PASS (flying turret: $flying pixels differ from the primitives; crane mast: $mast)"
