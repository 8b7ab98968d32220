#!/usr/bin/env bash
# The TV room with the vehicle standing in the first television's portal,
# looking along the room at the brick wall of the normal world. Pressing E
# switches the picture to the old tube (its curved glass blacks out the
# corners), the brick wall vanishes and the TV world's neon pillars appear;
# E again fades back out: the corners, the wall and the normal world return.
source "$(dirname "$0")/lib.sh"

python3 "$(dirname "$0")/fixtures/stage_level.py" "$WORK/assets" TubeTVLevel --no-intro --move Durvo 10 0 -9 \
  || fail "could not stage the level"

# Mean brightness (0..1) of the two bottom corners.
corners() {
  local a b
  a=$(convert "$WORK/$1.png[12x12+0+708]" -colorspace Gray -format "%[fx:mean]" info:)
  b=$(convert "$WORK/$1.png[12x12+1268+708]" -colorspace Gray -format "%[fx:mean]" info:)
  awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", (a + b) / 2 }'
}
# Pixels of the TV world's neon green.
neon() {
  convert "$WORK/$1.png" -fx "(g > 0.5 && g > 2*r && g > 2*b) ? 1 : 0" -format "%[fx:round(mean*w*h)]" info:
}
# Whether the middle of the picture is the brick wall's red.
brick() {
  convert "$WORK/$1.png[200x80+540+200]" -format "%[fx:(mean.r > 1.6*mean.g && mean.r > 1.6*mean.b) ? 1 : 0]" info:
}
press_e() {
  xdotool windowfocus "$WINDOW" 2>/dev/null || true
  xdotool keydown e
  sleep 1
  xdotool keyup e
}
below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

start_game
wait_for_window
wait_for_level_drawn
grep -q "builder not found" "$WORK/game.log" && fail "a component of the level is not registered"
sleep 2
shot normal
below 0.1 "$(corners normal)" || fail "the corners are dark before the TV world ($(corners normal))"
[ "$(neon normal)" -lt 30 ] || fail "TV-world neon shows in the normal world ($(neon normal) pixels)"
[ "$(brick normal)" = 1 ] || fail "the brick wall of the normal world is not in view"

press_e
tries=0
until shot tv && below "$(corners tv)" 0.03 && [ "$(neon tv)" -ge 300 ]; do
  [ $tries -ge 30 ] && fail "no TV world after E: corners $(corners tv), $(neon tv) neon pixels"
  sleep 0.5
  tries=$((tries + 1))
done
[ "$(brick tv)" = 0 ] || fail "the brick wall stays in the TV world"

press_e
tries=0
until shot back && below 0.1 "$(corners back)" && [ "$(neon back)" -lt 30 ]; do
  [ $tries -ge 30 ] && fail "no way back after the second E: corners $(corners back), $(neon back) neon pixels"
  sleep 0.5
  tries=$((tries + 1))
done
[ "$(brick back)" = 1 ] || fail "the brick wall did not come back"
artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"
for s in normal tv back; do cp "$WORK/$s.png" "$artifacts/tvworld-$s.png"; done
stop_game
[ "$GAME_STATUS" -eq 0 ] || fail "exit code $GAME_STATUS"
echo "PASS (corners $(corners normal) -> $(corners tv) -> $(corners back); neon $(neon normal) -> $(neon tv) -> $(neon back))"
