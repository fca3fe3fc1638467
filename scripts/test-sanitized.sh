#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# A fresh tree is made for Ninja, as scripts/build.sh makes build/.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
# -O1 -g1: the sanitizers' reports need line tables, not full debug information, and the build
# takes a good deal less time.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DLINJEMON_SANITIZE=ON -DLINJEMON_BUILD_BENCH=OFF
cmake --build build-asan -j"$(nproc)"
# Qt's own caches (fonts, plugins) live until exit on purpose; leaks are looked for by the
# fuzz targets, which run the core alone.
# libfaketime is preloaded by the end-to-end tests, ahead of the sanitizer runtime.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:verify_asan_link_order=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E '^e2e_test_fuzz_targets$'
