#!/usr/bin/env bash
# A new player's way in: the game starts on the main menu's cover, Enter
# shows the button screen, "New game" (Space on "PlayButton", then "Yes")
# loads the overworld, and driving forward (W) from where the vehicle starts
# runs into the first door, whose pass animation ends in "LevelCloset".
source "$(dirname "$0")/lib.sh"
# The locked doors' trace lines (the keys collected) tell which doors stay locked.
export ROVLET_DEBUG_LINES=1

# The share of a picture in the menu buttons' blue.
button_share() {
  convert "$WORK/$1.png" -fuzz 8% -fill black +opaque "rgb(51,89,153)" -fill white -opaque "rgb(51,89,153)" \
    -colorspace Gray -format "%[fx:mean]" info:
}

start_game
wait_for_window
sleep 4
screenshot menu_cover
colours=$(convert "$WORK/menu_cover.png" -format "%k" info:)
[ "$colours" -ge 50 ] || fail "the cover shows only $colours colours: the scene behind the menu is not drawn"
hold_key Return
sleep 1
screenshot menu_buttons
cover=$(button_share menu_cover)
buttons=$(button_share menu_buttons)
at_least "$buttons" 0.04 || fail "Enter did not show the buttons (their blue covers $buttons of the picture)"
at_least 0.01 "$cover" || fail "the cover already shows the buttons ($cover)"

# "New game" asks first; "Yes" (to the right of "No") confirms.
hold_key space
sleep 0.5
screenshot menu_sure
hold_key Right
hold_key space
wait_for_log "^Recompute" 1
sleep 3
screenshot overworld
# Locked doors print the keys collected so far: six doors need keys.
[ "$(grep -c '^0$' "$WORK/game.log")" -eq 6 ] || fail "the overworld does not show six locked doors"

hold_key w 2.5
# The pass animation takes 7 s, then the closet's first entry resets its progress.
wait_for_log "^Recompute" 2
sleep 2
screenshot closet_intro
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
grep -q '"sizeObstacles" : 3' "$WORK/assets/Levels/LevelManager/LevelCloset.json" ||
  fail "LevelCloset was not entered: its progress file does not list its three keys"
echo "PASS (buttons cover $buttons of the menu, the door led into LevelCloset)"
