#!/usr/bin/env bash
# Shared steps of the scripted level runs (source after lib.sh): the game is
# played with held keys only, the mouse left where it is, so the camera keeps
# looking along the level's +x and W, S, A and D drive the vehicle toward +x,
# -x, -z and +z. Where a run must know where the vehicle stands it restarts
# at the checkpoint it just passed (the pause menu's Restart keeps the keys
# taken), and it reads the HUD (the key icons, the health bar) and colours of
# the picture to wait for a moving part.

# Holds the keys of a chord like "w+d" together for $2 seconds.
drive() {
  local keys=(${1//+/ })
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  for k in "${keys[@]}"; do xdotool keydown --window "$WINDOW" "$k"; done
  sleep "$2"
  for k in "${keys[@]}"; do xdotool keyup --window "$WINDOW" "$k"; done
  sleep 0.5
}

# Holds the keys of chord $1 until `$2` (a command) succeeds, for at most $3
# seconds; returns 1 when it never does.
hold_until() {
  local keys=(${1//+/ }) deadline=$((SECONDS + $3)) status=1
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  for k in "${keys[@]}"; do xdotool keydown --window "$WINDOW" "$k"; done
  while [ $SECONDS -lt "$deadline" ]; do
    if eval "$2"; then status=0; break; fi
  done
  for k in "${keys[@]}"; do xdotool keyup --window "$WINDOW" "$k"; done
  sleep 0.5
  return $status
}

# hold_until, failing with $4 when the condition never holds.
drive_until() {
  hold_until "$1" "$2" "$3" || { screenshot run_failed; fail "$4"; }
}

# Plays a leg (the command $2...) up to $1 times, as a player who falls
# tries again: after a failed try the vehicle restarts at the checkpoint the
# leg began at. A leg returns 0 when it reached its end (a leg that ends on a
# checkpoint restarts there itself, to check where it stands).
leg() {
  local tries="$1" try
  shift
  for try in $(seq 1 "$tries"); do
    "$@" && return 0
    echo "the leg $1 failed on try $try"
    screenshot "run_failed_$1_$try"
    restart_at_checkpoint
  done
  fail "the leg $1 failed $tries times"
}

# The fraction (0..1) of the pixels of region $2 (a geometry) of the shot $1
# for which the ImageMagick expression $3 (of r, g, b) holds.
region_fraction() {
  convert "$WORK/$1.png" -crop "$2" +repage -fx "($3) ? 1 : 0" -format "%[fx:mean]" info: 2>/dev/null || echo 0
}

# The middle of the picture, above the vehicle: riding a moving floor, what
# lies ahead shifts from shot to shot; standing, only small things (screws
# turning or floating, a far crane) change.
# Each call compares a new shot with the one before it, so that a change
# is seen one shot after it happens; forget_view starts afresh.
VIEW="640x240+320+240"
forget_view() { rm -f "$WORK/view_b.png"; }
view_changes() {
  if [ -f "$WORK/view_b.png" ]; then mv "$WORK/view_b.png" "$WORK/view_a.png"; else shot view_a; sleep 0.3; fi
  shot view_b
  changed_pixels view_a view_b "$VIEW"
}
riding() { [ "$(view_changes)" -gt 5000 ]; }
standing() { [ "$(view_changes)" -lt 2000 ]; }

# Waits, once the vehicle is on a moving floor, until the floor has carried
# it and come to rest at the far end of its way, however long the ride
# takes at the frame rate there is; returns 1 when it does not.
ride_to_rest() {
  forget_view
  within 6 riding || { echo "the moving floor did not carry the vehicle away"; return 1; }
  within 10 standing || { echo "the ride did not come to rest"; return 1; }
}

# The share (0..1) of the strip $1 (a geometry) of a new shot in which the
# ImageMagick expression $2 holds.
strip_share() {
  shot strip
  region_fraction strip "$1" "$2"
}

# Whether the strip $1 of a new shot shows what expression $2 picks out: on
# at least the share $3 of it, or, when $4 is "away", on hardly any of it.
strip_shows() {
  local f
  f=$(strip_share "$1" "$2")
  if [ "${4:-}" = away ]; then at_least 0.05 "$f"; else at_least "$f" "$3"; fi
}

# The three key icons at the HUD's top right: how many show a taken key (gold).
keys_lit() {
  local lit=0 x
  shot keys_now
  for x in 1016 1075 1133; do
    at_least "$(region_fraction keys_now "44x76+$x+14" "r > 0.35 && g > 0.3 && b < 0.15 && r - g < 0.25")" 0.08 &&
      lit=$((lit + 1))
  done
  echo "$lit"
}

# The health bar's red part (0..1).
health() {
  shot health_now
  region_fraction health_now "298x26+154+38" "r > 0.6 && g < 0.3"
}

# Waits up to $1 seconds until `$2` (a command) succeeds; returns 1 when it never does.
within() {
  local deadline=$((SECONDS + $1))
  until eval "$2"; do
    [ $SECONDS -ge "$deadline" ] && return 1
    sleep 0.2
  done
}

# Waits up to $2 seconds until `$1` (a command) succeeds; fails with $3.
wait_until() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    [ $SECONDS -ge "$deadline" ] && { screenshot run_failed; fail "$3"; }
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting: $3"
    sleep 0.2
  done
}

# The pause menu's Restart: the level loads again with the vehicle at the
# last checkpoint it passed, its keys kept. Waits until the level is drawn
# and running again.
restart_at_checkpoint() {
  hold_key Escape
  sleep 1
  hold_key s            # from "Continue" to "Restart"
  hold_key space
  sleep 3
  wait_for_picture "$WORK/restarted.png"
  sleep 1
}

FIXTURES="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/fixtures"

# The position "x,y,z" of the object named $2 in the level file $1.
position_in_level() {
  python3 - "$1" "$2" "$FIXTURES" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[3])
from stage_level import find
p = find(json.load(open(sys.argv[1]))["GameObjects"], sys.argv[2])["mTransform"]["mPosition"]
print("%r,%r,%r" % (p["x"], p["y"], p["z"]))
PY
}

# Starts the test copy's level $1 with the vehicle at the named checkpoint
# $2 (its position and heading), skips the intro and waits for play.
start_run() {
  local level="$1" at="${2:-}" file="$WORK/assets/Levels/$1.json" where
  start_in_level "$level"
  if [ -n "$at" ]; then
    where=$(position_in_level "$file" "$at") || fail "no checkpoint $at in $level"
    move_objects "$file" "Durvo=$where"
  fi
  start_game
  wait_for_window
  wait_for_level_drawn
  sleep 1
  # Skips the intro; again, in case the first press came before it
  # listened (Space does nothing else in play).
  hold_key space
  sleep 1
  hold_key space
  sleep 2
}

# After the game ended: the level $1 is passed, $2 keys are counted and the
# level's progress holds all its keys beaten.
expect_passed() {
  python3 - "$WORK/assets/Levels/Levels.json" "$WORK/assets/Levels/LevelManager/$1.json" "$1" "$2" <<'PY' ||
import json, sys
levels = json.load(open(sys.argv[1]))
progress = json.load(open(sys.argv[2]))
name, keys = sys.argv[3], int(sys.argv[4])
assert levels["Levels"][name]["mPassedLevel"] is True, name + " is not marked passed"
got = levels["mGlobalSettings"]["collectedKeys"]
assert got == keys, "%d keys are counted, not %d" % (got, keys)
beaten = [o["value"] for o in progress.get("Objectives", [])]
assert beaten and all(beaten), "the keys are saved as %r" % beaten
PY
    fail "$1 was not finished"
}

# The final door stands open: on into the exit (W held $2 seconds; the shots
# are named after $1) until the overworld loads.
overworld_entries() { grep -c "^Recompute" "$WORK/game.log"; }
exit_door() {
  screenshot "$1_final_door"
  local before
  before=$(overworld_entries)
  drive w "$2"
  within 25 '[ "$(overworld_entries)" -gt "$before" ]'
}

# The run's last leg: out of level $1 by its exit (exit_door $2 $3), and
# the game ends with the level passed and its three keys saved.
finish_run() {
  leg 2 exit_door "$2" "$3"
  sleep 2
  screenshot "$2_overworld"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
  expect_passed "$1" 3
}
