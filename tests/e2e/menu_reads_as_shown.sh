#!/usr/bin/env bash
# The main menu as a player reads it (1280 by 720): the selected button
# grows about its own centre and stays clear of its neighbours; Escape
# leaves the options for the button screen with "Options" selected; the
# vertical-sync switch says On, then Off once pressed, and full screen says
# Off. Pictures in the artifacts folder ("menu_*").
source "$(dirname "$0")/lib.sh"

grep -q '"mResolutionY" : 720.0' "$WORK/assets/Levels/Levels.json" || fail "the settings do not ask for 1280 by 720"
PLATE="rgb(51,89,153)"     # a button's blue
BACK="rgb(128,77,51)"      # the options screen's Back button
BACK_REGION="180x50+830+526"
ON="rgb(128,255,140)"      # the word "On"
# The screens show 4.9 units of height in 720 rows.
row_of() { awk -v y="$1" 'BEGIN { printf "%d", 360 - y * 720 / 4.9 }'; }

# Width and left edge of the button blue along the row $2 of the shot $1.
plate_span() {
  convert "$WORK/$1.png" -crop "1280x1+0+$2" +repage -fuzz 6% -fill black +opaque "$PLATE" -fill white \
    -opaque "$PLATE" -bordercolor black -border 1 -trim -format '%w %X' info: 2>/dev/null | tr -d '+'
}

start_game
wait_for_window
wait_for_picture
sleep 2
hold_key Return
hold_key Down            # "Continue"

continue_row=$(row_of 0.2)     # the second button of the column
options_row=$(row_of -0.35)
continue_grown() {
  read -r cw cx <<<"$(plate_span menu_selected "$continue_row")"
  read -r ow ox <<<"$(plate_span menu_selected "$options_row")"
  [ "${cw:-0}" -gt $(( ${ow:-0} * 12 / 10 )) ]
}
until_shot menu_selected continue_grown || fail "the selected Continue did not grow (${cw:-0} px against ${ow:-0} px)"
# Its centre stays on the column's centre, within 3 px.
centre=$((2 * cx + cw)); other=$((2 * ox + ow))
[ $((centre - other)) -le 6 ] && [ $((other - centre)) -le 6 ] ||
  fail "the grown button is off its centre: spans $cx+$cw, its neighbour $ox+$ow"
# Between the two plates the screen shows a gap, not blue.
gap_row=$(( (continue_row + options_row) / 2 + 4 ))
gap=$(count_colour menu_selected "400x1+440+$gap_row" "$PLATE" 6%)
[ "$gap" -lt 40 ] || fail "the grown button covers its neighbour: $gap blue pixels in the gap at row $gap_row"

hold_key Down            # "Options"
hold_key space
options_up() { [ "$(count_colour menu_options "$BACK_REGION" "$BACK")" -gt 500 ]; }
until_shot menu_options options_up || fail "the options screen did not open"
vsync_region="220x50+530+575"
full_region="220x50+251+575"
[ "$(count_colour menu_options "$vsync_region" "$ON")" -gt 15 ] || fail "vertical sync does not say On"
[ "$(count_colour menu_options "$full_region" "$ON")" -lt 5 ] || fail "full screen says On in a window"

for _ in 1 2 3 4; do hold_key Down; done   # "Full screen"
hold_key Right                             # "V-sync"
hold_key space
vsync_off() { [ "$(count_colour menu_vsync_off "$vsync_region" "$ON")" -lt 5 ]; }
until_shot menu_vsync_off vsync_off || fail "vertical sync still says On after it was switched off"

hold_key Escape
options_left() {
  [ "$(count_colour menu_after_escape "$BACK_REGION" "$BACK")" -lt 50 ] || return 1
  read -r ow ox <<<"$(plate_span menu_after_escape "$options_row")"
  read -r cw cx <<<"$(plate_span menu_after_escape "$continue_row")"
  [ "${ow:-0}" -gt $(( ${cw:-0} * 12 / 10 )) ]
}
until_shot menu_after_escape options_left || fail "Escape did not bring back the buttons with Options selected"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (grown plate $cx+$cw beside $ox+$ow; On/Off follow the switch; Escape leaves the options)"
