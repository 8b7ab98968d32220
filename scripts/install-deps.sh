#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its asset generators need.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  clang libclang-rt-14-dev
  libsdl2-dev libglew-dev libfreetype-dev libassimp-dev libstb-dev
  libjsoncpp-dev libglm-dev libimgui-dev libopenal-dev libsndfile1-dev
  libgl1-mesa-dev libgl1-mesa-dri mesa-utils
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick sox python3 ccache
  libbullet-dev
  fonts-comic-neue fonts-dejavu-core
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All packages are installed."
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
