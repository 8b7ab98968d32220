#!/bin/sh
# Builds the boss models' generator and writes DartBoard1.fbx and
# BoardActivated.fbx into assets/Models/. Needs g++ and libassimp-dev.
set -e
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
g++ -std=c++17 -O1 -Wall -Wextra -o "$out/GenerateBossModels" "$here/GenerateBossModels.cpp" -lassimp
"$out/GenerateBossModels" "$here/.."
