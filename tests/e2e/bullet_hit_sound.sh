#!/usr/bin/env bash
# A bullet that bursts on a board is heard: the target destroys the bullet
# in the frame of the hit, and the hit sound still plays out. In the
# recorded mix of the shooting range, the band of the hit's 760 Hz tone
# rises well above where the music keeps it, once a board is hit.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/fixtures/shooting_range.bash"

stage_shooting_range
use_wave_writer "$WORK/mix.wav"

enter_shooting_range
pointer_in_middle
sleep 1
shoot_until_board_counted
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
[ "$BOARD_CHANGE" -gt 40 ] || fail "no board was hit (the counter changed $BOARD_CHANGE pixels)"
[ -s "$WORK/mix.wav" ] || fail "OpenAL Soft wrote no recording of the mix"

read -r loudest median < <(python3 "$(dirname "$0")/fixtures/mix_measure.py" band "$WORK/mix.wav" 740 780) \
  || fail "could not measure the recording"
artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"
sox -V1 "$WORK/mix.wav" -n remix 1 rate 22050 spectrogram -o "$artifacts/bullet-hit-spectrogram.png" 2>/dev/null || true
awk -v a="$loudest" -v m="$median" 'BEGIN { exit !(a >= 3 * m && a > 0.003) }' ||
  fail "the hit is not heard: the 740-780 Hz band peaks at $loudest, its median is $median"
echo "PASS (740-780 Hz band: loudest 50 ms $loudest, median $median)"
