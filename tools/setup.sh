#!/usr/bin/env bash
# Installs what building, running and testing Tolvanix needs on Debian 12.
# Safe to run again: it only installs packages that are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev fonts-dejavu-core
  xvfb xdotool xclip x11-utils pulseaudio
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
