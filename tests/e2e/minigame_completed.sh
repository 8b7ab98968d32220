#!/usr/bin/env bash
# The shooting range played through with a player's keys and mouse at the
# shipped timings: the intro skipped with Space, the vehicle driven to a
# spot in front of each target and firing until it is down (a little aim
# upward for the planes), both keys taken on the way to the portal, and the
# portal leads back to the overworld. Where the vehicle stands and which
# targets are left is read from the level saved in Pause, while the game's
# clocks stand still.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/run_helpers.bash"

PLANE_AIM=75

left() { count_named s "$1"; }
gone() { [ -z "$(position_of s "$1")" ]; }

# Fires bursts at target $1 until it is gone (at most $2 bursts of $3 shots).
shoot_down() {
  local target="$1" bursts="$2" shots="$3" i
  for i in $(seq 1 "$bursts"); do
    burst "$shots"
    sleep 0.6
    save_state s
    gone "$target" && return 0
  done
  echo "note: $target still stands"
  return 1
}

# Stations, in the order the vehicle drives up the range: where it stands
# for each target, as "target x z". Planes fly lanes along x at z -4 and 4.
STATIONS="Board0 0 0
Board1 14 -7
Board2 18 7
Board3 28 0
Plane0 30 -4
Board4 36 -8
Board5 42 8
Plane1 44 4
Board6 52 0
Board7 60 8
Plane2 60 -4
Board8 68 -8
Plane3 74 4
Board9 78 0
Plane4 90 -4"

# The score the HUD's counters show in the saved tree s.
score() {
  local boards planes
  boards=$(text_of s BoardCounter)
  planes=$(text_of s PlaneCounter)
  echo $(( ${boards%/*} + 3 * ${planes%/*} ))
}

# Whether the countdown still runs in the last save (its text is hidden
# once the game is over).
game_on() {
  python3 - "$WORK/last.json" <<'PY'
import json, sys
def walk(objects):
    for o in objects or []:
        if o:
            yield o
            yield from walk(o.get("mChildList"))
for o in walk(json.load(open(sys.argv[1]))["GameObjects"]["mChildList"]):
    if o.get("mName") == "TimerHUD":
        sys.exit(0 if o["mComponentMap"]["Text"]["mVisible"] else 1)
sys.exit(1)
PY
}

visit() {
  local target x z
  while read -r target x z; do
    [ -n "$target" ] || continue
    game_on || return 0
    cp "$WORK/last.json" "$WORK/s.json"
    gone "$target" && continue
    # Within a unit: a target is 2.5 across, so a vehicle stopped 1.5 off
    # its line missed it with every shot.
    drive_to "$x" "$z" 1.0 || return 0
    if [[ "$target" == Plane* ]]; then
      xdotool mousemove_relative -- 0 -$PLANE_AIM
      sleep 0.5
      shoot_down "$target" 4 4
      xdotool mousemove_relative -- 0 $PLANE_AIM
      sleep 0.5
    else
      shoot_down "$target" 3 4
    fi
  done <<<"$1"
}

start_staged_run ShootingMinigame1
DRIVE_GUARD=game_on
save_state s
visit "$STATIONS"
# Targets missed on the way, while time is left.
visit "$STATIONS"
save_state s
echo "countdown at $(text_of s TimerHUD)"
final=$(score)
echo "score $final: boards $(text_of s BoardCounter), planes $(text_of s PlaneCounter)"
[ "$final" -ge 20 ] || fail "the run scored $final, under the secret key's 20"

# The game ends (every target down, or the time runs out with the pass mark
# reached): the portal shows and the vehicle waits in front of it, facing it.
tries=0
until save_state s && near "$(position_of s Durvo | cut -d' ' -f1)" 155 0.5; do
  [ $tries -ge 40 ] && fail "the vehicle was never placed before the portal"
  sleep 2
  tries=$((tries + 1))
done
sleep 4
screenshot minigame-before-portal
# The keys lie on the way: W drives toward the portal, a short way at a
# time, so that a slow frame does not carry the vehicle past a key between
# two collision passes; then the pass animation (7 s) and the overworld's
# first entry.
for _ in 1 2 3; do
  hold w 0.6
  sleep 1
done
hold w 2.0
expect_keys_kept "$PROGRESS" 2 minigame-overworld-after
echo "PASS (score $final, both keys, back in the overworld)"
