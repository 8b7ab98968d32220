#!/bin/sh
# Builds the primitive-model generator and writes Cube.fbx, Sphere.fbx,
# Quad.fbx and the game's simple shapes (Key, Screw, SpikeBall, Door,
# ResolutionMarker) into assets/Models/. Needs g++ and libassimp-dev.
set -e
here="$(cd "$(dirname "$0")" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
g++ -std=c++17 -O1 -Wall -Wextra -o "$out/GeneratePrimitives" "$here/GeneratePrimitives.cpp" -lassimp
"$out/GeneratePrimitives" "$here/.."
