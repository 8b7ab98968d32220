#!/usr/bin/env bash
# A bullet that bursts on a board is heard: the target destroys the bullet
# in the frame of the hit, and the hit sound still plays out. In the
# recorded mix of the shooting range, the band of the hit's 760 Hz tone
# rises well above where the music keeps it, once a board is hit.
source "$(dirname "$0")/lib.sh"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" ShootingMinigame1 --no-intro \
  || fail "could not stage the level"
use_wave_writer
printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$WORK/mix.wav" >"$ALSOFT_CONF"

start_game
wait_for_window
wait_for_countdown
xdotool mousemove --window "$WINDOW" 640 360
sleep 1
shot before
# The board counter sits at the left under the screw counter. A loaded
# machine may draw a frame a second: the click is held and repeated until
# the counter shows the hit.
boards="90x34+95+183"
board_change=0
for attempt in 1 2 3 4 5; do
  xdotool mousedown 1
  sleep 1.2
  xdotool mouseup 1
  sleep 2
  shot after
  board_change=$(changed_pixels before after "$boards" 10%)
  [ "$board_change" -gt 40 ] && break
done
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
[ "$board_change" -gt 40 ] || fail "no board was hit (the counter changed $board_change pixels)"
[ -s "$WORK/mix.wav" ] || fail "OpenAL Soft wrote no recording of the mix"

read -r loudest median < <(python3 "$(dirname "$0")/fixtures/mix_measure.py" band "$WORK/mix.wav" 740 780) \
  || fail "could not measure the recording"
artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"
sox -V1 "$WORK/mix.wav" -n remix 1 rate 22050 spectrogram -o "$artifacts/bullet-hit-spectrogram.png" 2>/dev/null || true
awk -v a="$loudest" -v m="$median" 'BEGIN { exit !(a >= 3 * m && a > 0.003) }' ||
  fail "the hit is not heard: the 740-780 Hz band peaks at $loudest, its median is $median"
echo "PASS (740-780 Hz band: loudest 50 ms $loudest, median $median)"
