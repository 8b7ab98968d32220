#!/bin/sh
# Builds the generator of the turrets', flying turrets' and cranes' models and
# writes them into assets/Models/ (see GenerateEnemyModels.cpp for the
# list). Needs g++ and libassimp-dev.
set -e
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
g++ -std=c++17 -O1 -Wall -Wextra -o "$out/GenerateEnemyModels" "$here/GenerateEnemyModels.cpp" -lassimp
"$out/GenerateEnemyModels" "$here/.."
