#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (end-to-end tests included).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
# One test more than cores: many end-to-end tests spend their time waiting for the program.
ctest --test-dir build --output-on-failure -j"$(( $(nproc) + 1 ))"
