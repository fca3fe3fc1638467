#!/usr/bin/env bash
# Installs what is missing and builds Linjemon, its tests and benchmarks in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Ninja (installed above) keeps both cores busy where make waits; a tree made earlier keeps the
# generator it was made with.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
