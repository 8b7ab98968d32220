#!/usr/bin/env bash
# Aim: in the shooting range, boards at 20, 50 and 80 units straight ahead,
# each a flat colour of its own. For each board, nearest first, the mouse
# tilts the cannon until the aim dot in the middle of the picture sits on
# the board's centre; one click then hits it, and the board pops and is
# gone. The shot used to follow the cannon past 30 units and fly over far
# boards with the dot on them.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/shooting_range.bash"

stage_shooting_range --only-tag MinigameTarget Board0 Board1 Board7 \
  --move Board0 20 2.3 0 --move Board1 50 3 0 --move Board7 80 4 0 \
  --set TimerHUD MinigameTimer mFinishTime 600
# Each board drawn as one flat colour, so that the test finds it in the
# picture; its collider is the range's own.
python3 - "$WORK/assets/Levels/Menu.json" <<'PY' || fail "could not colour the boards"
import json, sys
from level_tree import walk
path = sys.argv[1]
level = json.load(open(path))
colours = {"Board0": (1, 0, 1), "Board1": (0, 1, 1), "Board7": (1, 1, 0)}
for obj in walk(level["GameObjects"]):
    colour = colours.pop(obj.get("mName"), None)
    if colour is None:
        continue
    parts = obj["mComponentMap"]
    parts["ModelRenderer"].update({"mModelName": "Cube", "mShaderName": "PlaneColor", "mMaterialFromLoad": False,
                                   "mOutlineActive": False})
    parts["PlaneColor"] = {"mColor": dict(zip("xyzw", colour + (1,)))}
    obj["mComponentMap"] = dict(sorted(parts.items()))
if colours:
    sys.exit("no boards " + ", ".join(colours))
json.dump(level, open(path, "w"), indent="\t")
PY

# The centre (x y) and the pixel count of the colour $2 (an fx test) in the
# shot $1, outside the HUD's corners; "none" when it is not in the picture.
find_colour() {
  convert "$WORK/$1.png" -crop 900x600+190+100 +repage -fx "$2 ? 1 : 0" -compress none pgm:- | python3 -c '
import sys
words = sys.stdin.read().split()
width, height = int(words[1]), int(words[2])
values = words[4:]
sx = sy = n = 0
for i, v in enumerate(values):
    if v != "0":
        sx += i % width
        sy += i // width
        n += 1
print("%d %d %d" % (190 + sx // n, 100 + sy // n, n) if n > 40 else "none")
'
}
MAGENTA="(r>0.8 && g<0.25 && b>0.8)"
CYAN="(r<0.25 && g>0.8 && b>0.8)"
YELLOW="(r>0.8 && g>0.85 && b<0.25)"

# Tilts the cannon with small mouse moves until the board of colour $2
# (named $1) has its centre within 4 pixels of the aim dot (640, 360).
aim_at() {
  local name="$1" colour="$2" found x y n error step
  for _ in $(seq 1 25); do
    shot aim
    found=$(find_colour aim "$colour")
    [ "$found" = "none" ] && { screenshot "aim-lost-$name"; fail "$name is not in the picture"; }
    read -r x y n <<<"$found"
    error=$((y - 360))
    if [ ${error#-} -le 4 ] && [ $((x - 640)) -le 6 ] && [ $((640 - x)) -le 6 ]; then
      AIM_PIXELS=$n
      return 0
    fi
    # About 0.8 mouse pixels per picture pixel; a little less so as not to overshoot.
    step=$((error * 6 / 10))
    [ "$step" -eq 0 ] && step=$((error > 0 ? 1 : -1))
    xdotool mousemove_relative -- 0 "$step"
    sleep 0.8
  done
  fail "could not put the aim dot on $name's centre (it is at $x,$y)"
}

# Fires once and waits (up to 6 s) for the board to pop and go.
shoot() {
  local name="$1" colour="$2"
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
  for _ in $(seq 1 30); do
    shot after
    [ "$(find_colour after "$colour")" = "none" ] && return 0
    sleep 0.2
  done
  screenshot "aim-missed-$name"
  fail "the shot with the aim dot on $name's centre did not hit it"
}

# The countdown's time is long in the test copy: aiming step by step at a
# low frame rate takes a while.
enter_shooting_range
grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"
pointer_in_middle
sleep 1
hits=""
for board in "Board0 20 $MAGENTA" "Board1 50 $CYAN" "Board7 80 $YELLOW"; do
  read -r name distance colour <<<"$board"
  aim_at "$name" "$colour"
  screenshot "aim-on-$name"
  shoot "$name" "$colour"
  hits="$hits $name ($distance units, $AIM_PIXELS pixels)"
done
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (hit with the dot on the centre:$hits)"
