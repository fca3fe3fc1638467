#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Linjemon need.
# Only what is missing is installed, so a second run is quick.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev
  qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libxcb1-dev libxcb-ewmh-dev libxcb-icccm4-dev
  libbenchmark-dev
  clang libclang-rt-14-dev lld
  xvfb x11-utils x11-apps xdotool faketime trayer imagemagick
  fonts-dejavu-core
  qt6-wayland weston dbus python3-dbus iproute2
  sway waybar grim haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils
  desktop-file-utils appstream groff-base man-db bash-completion dpkg-dev file lintian
  ccache
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
