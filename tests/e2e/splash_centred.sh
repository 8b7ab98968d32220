#!/usr/bin/env bash
# The start-up logo is drawn whole in the middle of the window, also when
# the window is made at one size and then set to the configured one
# (1280 by 720 here, smaller than the default the window starts with).
# Screenshots are taken as fast as possible from the moment the window
# appears; every one that shows the logo must show it whole and centred.
# Three runs, as the window system may take its time with the new size.
source "$(dirname "$0")/lib.sh"

artifacts="${ROVLET_ARTIFACTS:-$PWD/artifacts}"
mkdir -p "$artifacts"
grep -q '"mResolutionX" : 1280.0' "$WORK/assets/Levels/Levels.json" || fail "the settings do not ask for 1280 by 720"

for run in 1 2 3; do
  start_game
  wait_for_window
  mkdir -p "$WORK/shots"
  for shot in $(seq -w 1 60); do
    import -window "$WINDOW" "$WORK/shots/$shot.ppm" 2>/dev/null || true
  done
  stop_game
  [ "$GAME_STATUS" -eq 0 ] || fail "run $run: exit code $GAME_STATUS"
  seen=0
  for picture in "$WORK"/shots/*.ppm; do
    read -r w h <<<"$(identify -format '%w %h' "$picture" 2>/dev/null)"
    [ "${w:-0}" -eq 1280 ] && [ "${h:-0}" -eq 720 ] || continue
    # The bounding box of the logo's red pixels: WxH+X+Y.
    box=$(convert "$picture" -fuzz 20% -fill black +opaque '#d01010' -fill white -opaque '#d01010' -format '%@' info:)
    case "$box" in 0x0*) continue ;; esac
    bw=${box%%x*}; rest=${box#*x}; bh=${rest%%+*}; rest=${rest#*+}; bx=${rest%%+*}; by=${rest#*+}
    # The logo spans about half the window; the red patches of the level
    # that follows are narrower, or thin bars.
    if [ $((bw * 10)) -lt $((w * 4)) ] || [ "$bh" -lt 60 ]; then
      # A logo cut off by the bottom edge is a thin bar too.
      [ $((by + bh)) -ge $((h - 1)) ] && [ $((bw * 10)) -ge $((w * 4)) ] &&
        fail "run $run: the logo is cut off by the bottom edge (box $box in ${w}x${h})"
      continue
    fi
    seen=$((seen + 1))
    convert "$picture" "$artifacts/splash-$run.png"
    cx=$((bx + bw / 2)); cy=$((by + bh / 2))
    [ $((by + bh)) -lt "$h" ] && [ "$by" -gt 0 ] || fail "run $run: the logo touches an edge (box $box in ${w}x${h})"
    dx=$((cx - w / 2)); dy=$((cy - h / 2))
    [ "${dx#-}" -le 40 ] && [ "${dy#-}" -le 40 ] || fail "run $run: the logo is not centred (box $box in ${w}x${h})"
  done
  rm -rf "$WORK/shots"
  [ "$seen" -gt 0 ] || fail "run $run: no screenshot showed the logo at the configured size"
done
echo "PASS (the logo whole and centred in all three runs; pictures in $artifacts)"
