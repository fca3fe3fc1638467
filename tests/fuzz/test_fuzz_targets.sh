#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs each one briefly on its seed corpus.
# FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail
src=${LINJEMON_SOURCE_DIR:?}
bin=${1:?path of the linjemon binary}
build="$(dirname "$bin")/fuzz"
seconds=${FUZZ_SECONDS:-20}

command -v clang++ >/dev/null || { echo "clang++ is missing: run scripts/install-deps.sh"; exit 1; }
CC=clang CXX=clang++ cmake -S "$src/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for target in "$build"/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  mkdir -p "$work/$name"
  cp -r "$src/fuzz/corpus/$name/." "$work/$name/" 2>/dev/null || true
  echo "== $name"
  if ! (cd "$work" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/$name-" "$work/$name" > "$work/$name.log" 2>&1); then
    tail -n 30 "$work/$name.log"
    status=1
  else
    grep -E '^Done' "$work/$name.log" || true
  fi
done
exit $status
