#!/usr/bin/env bash
# The sun's shadows in the large levels (1280 by 720): the overworld's
# path, where nothing casts a shadow, is one even colour (it was covered in
# dark specks), and in LevelCloset the shadow band along the left wall has a
# clean edge (it was a saw of texel steps, nearly twice as long). Pictures
# in the artifacts folder ("shadows_*").
source "$(dirname "$0")/lib.sh"

look_at_level Overworld shadows_Overworld
spread=$(convert "$WORK/shadows_Overworld.png" -crop 300x90+20+450 +repage -colorspace Gray \
  -format "%[fx:standard_deviation]" info:)
at_least 0.01 "$spread" || fail "the overworld's path is speckled (grey spread $spread over a bare stretch)"

look_at_level LevelCloset shadows_LevelCloset
region="300x200+160+170"       # the wall left of the start, under its shadow band
dark=$(convert "$WORK/shadows_LevelCloset.png" -crop "$region" +repage -colorspace Gray -threshold 10% -negate \
  -format "%[fx:round(mean*w*h)]" info:)
edge=$(convert "$WORK/shadows_LevelCloset.png" -crop "$region" +repage -colorspace Gray -threshold 10% \
  -morphology EdgeIn Diamond -format "%[fx:round(mean*w*h)]" info:)
[ "$dark" -gt 8000 ] && [ "$dark" -lt 20000 ] || fail "the start of LevelCloset is not the view this test knows ($dark dark pixels)"
[ "$edge" -lt 1500 ] || fail "the wall's shadow edge is stepped: $edge edge pixels around $dark shadowed ones"
echo "PASS (path spread $spread; wall shadow edge $edge pixels around $dark)"
