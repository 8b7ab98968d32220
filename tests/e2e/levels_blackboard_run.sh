#!/usr/bin/env bash
# Blackboard is finished with real keys, mouse and the shipped timings: the
# run passes the hammers to the first key, crosses the falling tiles, and in
# the arena throws a mine that breaks the shield, then aims the cannon with
# the mouse at each turret and flying turret as it meets them and fires until
# all four are down and the gate sinks; it takes the second key on the way
# out, the third past the gate, and leaves by the exit behind the final door.
# Each leg ends on a checkpoint, where the pause menu's Restart puts the
# vehicle back (the keys stay taken); a leg that fails is tried again from
# its checkpoint. BLACKBOARD_FROM=<checkpoint> starts a run there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/levels_run.bash"

# Where the largest blob of a colour ("orange": a turret's head, "blue": a
# flying turret) lies in the shot $1, as "dx dy cells" from the aim dot at the
# picture's middle; nothing when there is none. The HUD's panels at the top
# and the vehicle at the bottom middle are left out.
blob() {
  python3 - "$WORK/$1.png" "$2" <<'PY'
import subprocess, sys
path, kind = sys.argv[1], sys.argv[2]
S = 4  # looked at in steps of 4 x 4 pixels
ppm = subprocess.run(["convert", path, "-scale", "25%", "ppm:-"], capture_output=True, check=True).stdout
parts = ppm.split(maxsplit=4)
w, data = int(parts[1]), parts[4]
def match(r, g, b):
    if kind == "orange":
        return r > 120 and 0.4 * r < g < 0.78 * r and b < 0.3 * r
    return b > 120 and b - r > 70 and g < b - 50
cells = set()
for y in range(170 // S, 600 // S):
    for x in range(w):
        if y > 500 // S and 480 // S < x < 800 // S:
            continue
        i = 3 * (y * w + x)
        if match(data[i], data[i + 1], data[i + 2]):
            cells.add((x, y))
best, seen = [], set()
for c in cells:
    if c in seen:
        continue
    blob, todo = [], [c]
    seen.add(c)
    while todo:
        x, y = todo.pop()
        blob.append((x, y))
        for n in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    if len(blob) > len(best):
        best = blob
if len(best) >= 3:
    cx = sum(x for x, _ in best) / len(best) * S
    cy = sum(y for _, y in best) / len(best) * S
    print("%d %d %d" % (cx - 640, cy - 360, len(best)))
PY
}

# How far the mouse has turned the camera since the last aim_back.
YAW=0
PITCH=0
turn() {
  xdotool mousemove_relative -- "$1" "$2"
  YAW=$((YAW + $1))
  PITCH=$((PITCH + $2))
  sleep 0.3
}
# The camera back along the level's +x, so that W drives that way again.
aim_back() {
  xdotool mousemove_relative -- $((-YAW)) $((-PITCH))
  YAW=0
  PITCH=0
  sleep 0.5
}

# The arena's counter ("1/4"...) under the key icons, written in chalkboard
# green on the white sky: a signature of its dark pixels, which changes
# when an enemy falls.
counter() {
  shot count
  convert "$WORK/count.png" -crop "90x44+1015+90" +repage -fx "(r < 0.35 && g < 0.45 && b < 0.4) ? 1 : 0" \
    -format "%#" info: 2>/dev/null
}

# Aims at the largest blob of colour $1 and fires while the aim dot is on
# it, until the counter shows it fallen, for at most $2 seconds.
fight() {
  local deadline=$((SECONDS + $2)) before at dx dy
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  before=$(counter)
  while [ $SECONDS -lt "$deadline" ]; do
    [ "$(counter)" != "$before" ] && { sleep 0.5; return 0; }
    shot aim
    at=$(blob aim "$1")
    if [ -z "$at" ]; then
      sleep 0.3
      continue
    fi
    read -r dx dy _ <<<"$at"
    if [ "${dx#-}" -le 14 ] && [ "${dy#-}" -le 14 ]; then
      xdotool click 1
      sleep 0.15
      xdotool click 1
    else
      turn $((dx * 5 / 4)) "$dy"
    fi
  done
  echo "the $1 target still stands after $2 s (health $(health))"
  return 1
}

# Along the board, under the hammers to the first key, then onto the
# checkpoint beside it.
pit_key() {
  hold_until w '[ "$(keys_lit)" -ge 1 ]' 14 || return 1
  drive d 0.4
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 1 ]
}

# Over the falling tiles, without stopping, to the arena's checkpoint.
tiles() {
  drive a 0.4
  drive w 3.2
  restart_at_checkpoint
  ! within 3 "at_arena_mouth"
}

# Seen from the arena's checkpoint: the shield's cyan straight ahead.
at_arena_mouth() {
  shot mouth
  at_least "$(region_fraction mouth "60x20+610+440" "b > 0.6 && g > 0.55 && r < 0.5")" 0.5
}

arena() {
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  # Up to the shield, which stops the vehicle, back a little, a mine that
  # is set off by the second press.
  drive w 2.5
  drive s 0.35
  xdotool mousedown 3; sleep 0.5; xdotool mouseup 3; sleep 1.0
  xdotool mousedown 3; sleep 0.3; xdotool mouseup 3; sleep 0.8
  screenshot blackboard_run_shield
  fight orange 25 || return 1
  aim_back
  # Onto the lane beside the fallen turret, on to the first flying turret.
  drive d 0.5
  drive w 1.2
  fight blue 40 || return 1
  aim_back
  drive w 0.7
  fight blue 40 || return 1
  fight orange 30 || return 1
  aim_back
  screenshot blackboard_run_arena
  # Out by the key at the wall, through the sunk gate, to the checkpoint past it.
  drive d 0.6
  hold_until w '[ "$(keys_lit)" -ge 2 ]' 8 || return 1
  drive a 0.5
  drive w 2.0
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 2 ] && ! within 3 at_arena_mouth
}

last_key() {
  hold_until w '[ "$(keys_lit)" -ge 3 ]' 6 || return 1
  screenshot blackboard_run_key2
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 3 ]
}

overworld_entries() { grep -c "^Recompute" "$WORK/game.log"; }
exit_door() {
  screenshot blackboard_run_final_door
  local before
  before=$(overworld_entries)
  drive w 4
  within 25 '[ "$(overworld_entries)" -gt "$before" ]'
}

start_run Blackboard ${BLACKBOARD_FROM:-}
case "${BLACKBOARD_FROM:-}" in
  "") leg 4 pit_key; leg 3 tiles; leg 3 arena ;;
  CheckpointArena) leg 3 arena ;;
esac
[ -n "${BLACKBOARD_ONLY:-}" ] && { stop_game; echo "PASS (up to $BLACKBOARD_ONLY)"; exit 0; }
leg 3 last_key
leg 2 exit_door
sleep 2
screenshot blackboard_run_overworld
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
expect_passed Blackboard 3
echo "PASS (Blackboard: three keys taken, left by the exit)"
