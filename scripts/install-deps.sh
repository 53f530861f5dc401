#!/usr/bin/env bash
# Installs the Debian packages the program, its tools and its tests need.
# Runs apt-get update once, and only when something is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-qpa-plugins
  libgtest-dev googletest
  fonts-liberation fonts-dejavu-core qt6-translations-l10n
  xvfb xdotool x11-utils xclip imagemagick openbox
  dbus-x11 at-spi2-core python3-pyatspi
  python3 hunspell hunspell-bg
)
[ "${SETOR_WITH_CLANG:-0}" = 1 ] && packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
