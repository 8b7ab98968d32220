#!/usr/bin/env bash
# Installs the packages, builds the game and starts it from the repository
# root, where it reads and writes assets/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target rovlet
exec ./build/rovlet
