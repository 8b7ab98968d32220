#!/usr/bin/env bash
# The options screen marks the window's size (1280 by 720 here): a yellow
# frame a little larger than the "720" button, all round it, and only one.
source "$(dirname "$0")/lib.sh"

grep -q '"mResolutionY" : 720.0' "$WORK/assets/Levels/Levels.json" || fail "the settings do not ask for 1280 by 720"
start_game
wait_for_window
sleep 4
hold_key Return          # the cover gives way to the buttons
sleep 1
hold_key Down
hold_key Down            # "Options"
hold_key space
# The bounding box of the marker's yellow: mw mh mx my.
marker_box() {
  read -r mw mh mx my <<<"$(convert "$WORK/options_size_marker.png" -fuzz 8% -fill black +opaque "rgb(255,217,51)" \
    -fill white -opaque "rgb(255,217,51)" -bordercolor black -border 1 -trim -format '%w %h %X %Y' info: | tr -d '+')"
  mx=$((mx - 1)); my=$((my - 1))
}
# A frame around one button, not bars beside it: wider than high by about
# the button's own proportion, and the button's blue inside it (left of the
# caption, half way down).
frames_a_button() {
  [ "${mw:-0}" -gt 1 ] && [ "${mh:-0}" -gt 1 ] || return 1
  [ $((mw * 10)) -ge $((mh * 22)) ] && [ $((mw * 10)) -le $((mh * 36)) ] || return 1
  inside=$(convert "$WORK/options_size_marker.png" -format "%[pixel:p{$((mx + mw / 8)),$((my + mh / 2))}]" info:)
  at_least "$(convert xc:"$inside" -fuzz 10% -fill white -opaque "rgb(51,89,153)" -fill black +opaque white \
    -format "%[fx:mean]" info:)" 0.5
}
# The options screen may take a moment to come up on a loaded machine (the
# menu's yellow title is not a frame either).
for _ in $(seq 1 20); do
  sleep 0.5
  screenshot options_size_marker
  marker_box
  frames_a_button && break
done
frames_a_button || fail "no frame around a size button on the options screen (yellow ${mw}x${mh} at $mx,$my)"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (the size marker ${mw}x${mh} at $mx,$my frames a button)"
