#!/bin/sh
# Copies the game's fonts from free Debian font packages, with their licences:
#   fonts-comic-neue   ComicNeue-Regular.otf ("Comic Sans"), ComicNeue-Bold.otf ("ChildHood")
#   fonts-dejavu-core  DejaVuSans-Bold.ttf ("Tomodachy"), DejaVuSerif-Bold.ttf ("Fraud.ttf"),
#                      DejaVuSans.ttf (registered as "DejaVuSans")
set -e
here="$(cd "$(dirname "$0")" && pwd)"
neue=/usr/share/fonts/opentype/comic-neue
dejavu=/usr/share/fonts/truetype/dejavu
cp "$neue/ComicNeue-Regular.otf" "$neue/ComicNeue-Bold.otf" "$here/"
cp "$dejavu/DejaVuSans-Bold.ttf" "$dejavu/DejaVuSerif-Bold.ttf" "$dejavu/DejaVuSans.ttf" "$here/"
cp /usr/share/doc/fonts-comic-neue/copyright "$here/ComicNeue-LICENSE.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$here/DejaVu-LICENSE.txt"
