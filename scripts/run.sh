#!/usr/bin/env bash
# Installs what is missing, builds, and starts Linjemon on its default data directory.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec ./build/linjemon "$@"
