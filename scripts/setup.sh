#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the program need,
# but only those that are missing. Safe to run again.
set -euo pipefail

packages=(
  build-essential make cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libqt6opengl6-dev libgl-dev
  qt6-qpa-plugins libxkbcommon-dev qt6-translations-l10n
  libsqlcipher-dev sqlcipher
  libjpeg62-turbo-dev
  libsodium-dev
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  fonts-noto-cjk fonts-wqy-microhei fontconfig
  xvfb xauth
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
