#!/usr/bin/env bash
# The hazards that are meant to hurt reach the vehicle in the running game:
# parked across the way under Blackboard's first hammer, near the edge of
# the board, the falling head takes health off the HUD's bar; parked on the
# circle of Cinta's crane load, the sweeping load does the same.
source "$(dirname "$0")/lib.sh"

# Red pixels of the HUD's health bar.
health() { convert "$WORK/$1.png[300x30+152+36]" -fx "(r > 0.6 && g < 0.3 && b < 0.3) ? 1 : 0" -format "%[fx:round(mean*w*h)]" info:; }

# Plays level $1 with the vehicle at ($2, $3, $4) until the health bar
# shrinks (at most $5 seconds).
hurt_in() {
  local level="$1" x="$2" y="$3" z="$4" seconds="$5" full now i
  python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" "$level" --no-intro --move Durvo "$x" "$y" "$z" \
    || fail "could not stage $level"
  start_game
  wait_for_window
  wait_for_level_drawn
  grep -q "builder not found" "$WORK/game.log" && fail "a component of $level is not registered"
  shot full
  full=$(health full)
  [ "$full" -gt 1000 ] || fail "$level: no full health bar to begin with ($full red pixels)"
  for i in $(seq 1 $((seconds * 2))); do
    xdotool windowfocus "$WINDOW" 2>/dev/null || true
    sleep 0.5
    shot now
    now=$(health now)
    at_least "$(( full - now ))" 300 && break
  done
  cp "$WORK/now.png" "${ROVLET_ARTIFACTS:-$PWD/artifacts}/hazard-$level.png" 2>/dev/null || true
  at_least "$(( full - now ))" 300 || fail "$level: the hazard never hurt the vehicle ($full red pixels, then $now)"
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "$level: exit code $GAME_STATUS"
  echo "$level: health bar $full -> $now red pixels"
}

mkdir -p "${ROVLET_ARTIFACTS:-$PWD/artifacts}"
hurt_in Blackboard 40 0.1 8 30
# The load sweeps a circle of radius 8 around the mast at (92, 0).
hurt_in Cinta 92 10.1 8 30
echo "PASS"
