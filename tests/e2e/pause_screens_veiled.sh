#!/usr/bin/env bash
# The pause menu's screens over a running level (LevelCloset, 1280 by 720):
# the veil dims the whole picture, the top rows too; its Options and
# Controls screens are veiled as well, and Escape leaves each one for the
# button screen instead of closing the menu; the credits show their first
# line at once, light letters on a dark backdrop. Pictures in the artifacts
# folder ("pause_*").
source "$(dirname "$0")/lib.sh"

# Mean brightness (0..1) of region $2 of shot $1.
region_brightness() { convert "$WORK/$1.png" -crop "$2" +repage -colorspace Gray -format "%[fx:mean]" info:; }
# True when $1 < $2 * $3.
darker() { awk -v a="$1" -v b="$2" -v f="$3" 'BEGIN { exit !(a < b * f) }'; }
TOP="1280x40+0+0"
WHOLE="1280x720+0+0"
BACK="rgb(128,77,51)"                 # the options screen's Back button
BACK_REGION="180x50+830+526"

enter_past_intro LevelCloset
screenshot pause_game
game_top=$(region_brightness pause_game "$TOP")
game_all=$(region_brightness pause_game "$WHOLE")

hold_key Escape
veiled() { darker "$(region_brightness pause_menu "$TOP")" "$game_top" 0.75; }
until_shot pause_menu veiled || fail "the top rows are not dimmed under the pause menu"

hold_key Down
hold_key Down                         # "Options"
hold_key space
options_veiled() {
  [ "$(count_colour pause_options "$BACK_REGION" "$BACK")" -gt 500 ] &&
    darker "$(region_brightness pause_options "$TOP")" "$game_top" 0.75
}
until_shot pause_options options_veiled || fail "the pause menu's options are not shown over a veil"
hold_key Escape
options_left() {
  [ "$(count_colour pause_after_options "$BACK_REGION" "$BACK")" -lt 50 ] &&
    darker "$(region_brightness pause_after_options "$TOP")" "$game_top" 0.75
}
until_shot pause_after_options options_left || fail "Escape did not leave the options for the pause menu"

hold_key Down                         # "Controls"
hold_key space
sleep 1
screenshot pause_controls
darker "$(region_brightness pause_controls "$WHOLE")" "$game_all" 0.8 || fail "the controls screen is not veiled"
hold_key Escape
sleep 1
hold_key Down                         # "Credits"
hold_key space
# Within a second the title stands in the middle, white on the dark backdrop.
sleep 1
screenshot pause_credits
letters=$(count_colour pause_credits "1280x400+0+160" "rgb(255,255,255)")
backdrop=$(region_brightness pause_credits "200x200+20+200")
[ "$letters" -gt 300 ] || fail "the credits show no line a second after they open ($letters white pixels)"
darker "$backdrop" 0.2 1 || fail "the credits' backdrop is not dark (brightness $backdrop)"
hold_key Escape
sleep 1
hold_key Escape                       # now the button screen: the menu closes
closed() { ! darker "$(region_brightness pause_closed "$TOP")" "$game_top" 0.75; }
until_shot pause_closed closed || fail "Escape on the button screen did not close the pause menu"
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (top rows $game_top in play; credits: $letters letter pixels on $backdrop)"
