#!/usr/bin/env bash
# Cinta is finished with real keys and the shipped timings: the run rides
# each lift up from the checkpoint before it, takes the first key on the
# first floor, presses the button in front of the key room (the crane's load
# falls on the second button and the door falls open), takes the key inside,
# rides to the top floor for the last key and leaves by the exit behind the
# final door. Each leg ends on a checkpoint, where the pause menu's Restart
# puts the vehicle back (the keys stay taken); a leg that fails is tried
# again from its checkpoint.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/levels_run.bash"

# Seen from a checkpoint six units before a lift shaft: the strip just past
# the floor's edge is the lift's yellow top while the lift waits at the bottom.
STRIP="100x8+430+541"
YELLOW="r > 0.5 && g > 0.4 && b < 0.2"
lift_at() { strip_shows "$STRIP" "$YELLOW" 0.8 "$1"; }

# The same strip seen from the checkpoint past a lift is that floor (grey, or
# a belt's stripes): neither the lift's yellow nor the purple sky below.
on_floor() { strip_shows "$STRIP" "b - r < 0.08 && !($YELLOW)" 0.9; }

# Along the ground floor, past the kamikaze, to the checkpoint before the first lift.
ground() {
  drive w 4
  restart_at_checkpoint
  ! within 3 on_floor
}

# Seen from a lift at the top, the upper floor lies ahead of the vehicle;
# at the bottom and on the way up the wall below that floor fills the view.
floor_ahead() {
  shot ahead
  at_least "$(region_fraction ahead "300x20+490+390" "r > 0.3 && g > 0.3 && b - r < 0.08")" 0.5
}

# Standing at the top, the crane turning and the screws floating near by
# change a few thousand pixels of the view from shot to shot; the lift
# moving changes tens of thousands.
lift_resting() { [ "$(view_changes)" -lt 12000 ]; }

# From the checkpoint before a shaft: onto the lift when it waits at the
# bottom (the wall under the upper floor stops the vehicle on it), up, and
# off onto the upper floor's first checkpoint once the lift stands at the
# top (it waits there a short while only).
ride_lift() {
  within 15 "lift_at away" || { echo "the lift did not leave the bottom"; return 1; }
  within 15 "lift_at bottom" || { echo "the lift did not come to the bottom"; return 1; }
  drive w 1.2
  forget_view
  within 12 "floor_ahead && lift_resting" || { echo "the lift did not stand at the top"; return 1; }
  # Off at once, as the lift waits at the top for two seconds only: the
  # shot is taken on the upper floor. Held long enough to cross the upper
  # floor's checkpoint five units on at the slowest frame rates, where a
  # second of the clock is less of the game's; past it the way is clear
  # for twenty units and more.
  drive w 1.6
  screenshot "cinta_run_$1"
  restart_at_checkpoint
  within 5 on_floor
}

# The crane's mast stands in the middle of the first floor: round it on the
# side away from the belt (which pushes back) and short of the turret by the
# rail, back to the middle past it and on to the key, through the load's
# sweep (it hurts but does not stop the vehicle).
# A vehicle knocked off the middle line (the load's sweep, a short step
# aside at a low frame rate) passes the key and goes on over the checkpoint
# before the second lift, which a try again would start from: that
# checkpoint stands on the key's line, so from there it backs up to the key.
# W is held a short while only, before the lift there can carry the
# vehicle up to the next floor's checkpoint.
first_key() {
  drive d 0.35
  drive w 2.6
  drive a 0.35
  if hold_until w '[ "$(keys_lit)" -ge 1 ]' 5; then
    # On over the checkpoint before the second lift, short of the shaft.
    drive w 0.6
  else
    restart_at_checkpoint
    # Restarted on this floor's first checkpoint: tried again from there.
    within 3 on_floor && return 1
    echo "the key was passed; back to it from the checkpoint past it"
    hold_until s '[ "$(keys_lit)" -ge 1 ]' 4 || return 1
  fi
  screenshot cinta_run_key0
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 1 ] && ! within 3 on_floor
}

# Held long enough to stop past the checkpoint 34 units on, short of the button.
to_key_room() {
  drive w 2.8
  restart_at_checkpoint
}

# The button drops the load; the door falls; in for the key and out again.
# The vehicle stops soon after the key is let go: it is held long enough to
# cross the button ten units on and stop in front of the door.
second_key() {
  drive w 0.9
  sleep 6
  screenshot cinta_run_door
  hold_until a '[ "$(keys_lit)" -ge 2 ]' 4 || return 1
  drive a 0.3
  drive d 1.2
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 2 ]
}

# Past the checkpoint 20 units on, short of the shaft.
to_last_lift() {
  drive w 1.6
  restart_at_checkpoint
}

third_key() {
  hold_until w '[ "$(keys_lit)" -ge 3 ]' 10 || return 1
  screenshot cinta_run_key2
  restart_at_checkpoint
  [ "$(keys_lit)" -ge 3 ]
}

start_run Cinta
leg 2 ground
leg 4 ride_lift first_lift
leg 3 first_key
leg 4 ride_lift second_lift
leg 2 to_key_room
leg 3 second_key
leg 2 to_last_lift
leg 4 ride_lift last_lift
leg 3 third_key
finish_run Cinta cinta_run 5
echo "PASS (Cinta: three keys taken, left by the exit)"
