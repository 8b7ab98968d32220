#!/bin/sh
# Builds the generator of the shooting range's and the TV world's models and
# writes them into assets/Models/ (see GenerateLevelPropModels.cpp for the
# list). Needs g++ and libassimp-dev.
set -e
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
g++ -std=c++17 -O1 -Wall -Wextra -o "$out/GenerateLevelPropModels" "$here/GenerateLevelPropModels.cpp" -lassimp
"$out/GenerateLevelPropModels" "$here/.."
