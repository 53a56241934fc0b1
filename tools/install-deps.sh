#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# when any of them is missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config clang python3
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  libfltk1.3-dev libx11-dev libedit-dev
  xvfb xauth xdotool x11-utils imagemagick
  pgn-extract
  dpkg-dev file
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi
