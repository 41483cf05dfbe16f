#!/usr/bin/env bash
# Installs what building, running and testing Velmora need on Debian, asking apt-get only for
# the packages that are missing.
set -euo pipefail

packages=(
  cmake make g++ clang clang-format libclang-rt-14-dev pkg-config
  qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev libxxhash-dev libicu-dev libofx-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils openbox libc-bin
  librsvg2-bin dpkg-dev file desktop-file-utils appstream poppler-utils
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
