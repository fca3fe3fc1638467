#!/usr/bin/env bash
# Installs what is missing, builds, makes the Debian package with CPack and installs it with
# apt-get (its dependencies come from the archive). `--no-install` only makes the package.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
(cd build && cpack -G DEB)
deb=$(ls -t build/linjemon_*.deb | head -n1)
echo "made $deb"
[ "${1:-}" = "--no-install" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get install -y "./$deb"
