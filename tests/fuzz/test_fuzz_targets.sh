#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) and runs each one briefly on its seed corpus.
# FUZZ_SECONDS sets the time per target (default 8, enough to catch a fault the seed corpus
# leads to at once; FUZZ_SECONDS=300 FUZZ_SEED=0 is the long run).
#
# Each target has an input size limit (-max_len) fitted to what it reads: long enough for
# every shape of input its code takes (several log or settings lines, a band string with room
# to spare), short enough that a run spends its time on many inputs rather than on a few huge
# ones. The long runs use the same limits:
#   nice -n 5 fuzz_<name> -runs=10000000 -rss_limit_mb=2048 -max_len=<limit> <corpus dir>
# The sanitizer defaults built into the targets are in fuzz/sanitizer_defaults.cpp.
# The build runs with the caller's home and XDG folders, where its compiler cache is.
CALLER_ENV=(env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME HOME="$HOME" ${XDG_CONFIG_HOME:+XDG_CONFIG_HOME="$XDG_CONFIG_HOME"}
            ${XDG_CACHE_HOME:+XDG_CACHE_HOME="$XDG_CACHE_HOME"})
# A fresh tree is made for Ninja where there is one.
command -v ninja >/dev/null && CALLER_ENV+=(CMAKE_GENERATOR="${CMAKE_GENERATOR:-Ninja}")
. "$(dirname "$0")/../e2e/lib.sh" "$@"
src=${LINJEMON_SOURCE_DIR:?}
build="$(dirname "$BIN")/fuzz"
seconds=${FUZZ_SECONDS:-8}
# A fixed seed keeps the brief runs repeatable (a fault they find shows again on the next run);
# FUZZ_SEED=0 lets libFuzzer pick one, as the long runs do.
seed=${FUZZ_SEED:-4711}

require clang++
if ! { "${CALLER_ENV[@]}" CC=clang CXX=clang++ cmake -S "$src/fuzz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       "${CALLER_ENV[@]}" cmake --build "$build" -j"$(nproc)"; } >"$WORK/build.log" 2>&1; then
    tail -n 40 "$WORK/build.log"
    fail "the fuzz targets build"
    finish
fi
max_len() {
  case $1 in
    bands) echo 128 ;;        # one band string: "0800/1700/60/0,22/30/1/1/1" and more
    old_format) echo 256 ;;   # one line of the old data file
    settings_file) echo 512 ;; # a settings file of a few sections
    lock_file) echo 128 ;;    # a lock file: a number and a host name
    data_dir_setting) echo 256 ;; # a per-user settings file of a few lines
    volume_file) echo 512 ;;  # a few volume lines
    network_manager_reply) echo 512 ;; # a few objects of a few properties each
    *) echo 1024 ;;           # record_lines, views: a few dozen log lines
  esac
}

# The small readers need less time than the engines.
seconds_for() {
  case $1 in
    lock_file|data_dir_setting) echo $(( (seconds + 3) / 4 )) ;;
    *) echo "$seconds" ;;
  esac
}

for target in "$build"/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target"); name=${name#fuzz_}
  mkdir -p "$WORK/$name"
  cp -r "$src/fuzz/corpus/$name/." "$WORK/$name/" 2>/dev/null || true
  echo "== $name"
  if ! (cd "$WORK" && "$target" -seed="$seed" -max_total_time="$(seconds_for "$name")" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$name")" \
        -artifact_prefix="$WORK/$name-" "$WORK/$name" > "$WORK/$name.log" 2>&1); then
    tail -n 30 "$WORK/$name.log"
    fail "fuzz_$name found a fault"
  else
    grep -E '^Done' "$WORK/$name.log" || true
    passes=$((passes + 1))
  fi
done
finish
