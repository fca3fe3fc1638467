#!/usr/bin/env bash
# Whole-process figures on a pair of generated 10^6-line logs, measured in one run so that they
# can be compared: `wc -l` of both logs, an mawk one-liner summing one year's seconds and cost,
# every view of `linjemon report` (median wall time of several runs, peak resident memory), and
# the tray program's time from start to its icon in a tray host under Xvfb, with its resident
# memory and processor use once idle.
#
#   bench/measure.sh BUILD_DIR [RUNS]
#
# BUILD_DIR holds `linjemon` and `bench/bench_reports` (a Release or RelWithDebInfo tree). The
# data is made once by bench_reports in $LINJEMON_MEASURE_DIR (default /tmp/linjemon-measure).
# Run by hand; this is no test.
set -uo pipefail

BUILD=${1:?usage: measure.sh BUILD_DIR [RUNS]}
RUNS=${2:-7}
BIN="$BUILD/linjemon"
KEEP=${LINJEMON_MEASURE_DIR:-/tmp/linjemon-measure}
DATA="$KEEP/lines-1000000"

if [ ! -s "$DATA/lm.isp" ]; then
    mkdir -p "$KEEP"
    LINJEMON_BENCH_DATA_DIR="$KEEP" "$BUILD/bench/bench_reports" --benchmark_filter='BM_Baseline/1000000' \
        >/dev/null || exit 1
fi

# Median wall time in milliseconds of RUNS runs of a command (its output thrown away).
median_ms() {
    local times=()
    for _ in $(seq "$RUNS"); do
        local t0=$EPOCHREALTIME
        "$@" >/dev/null 2>&1
        local t1=$EPOCHREALTIME
        times+=("$(echo "($t1 - $t0) * 1000" | bc -l)")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {printf "%.0f", a[int((NR+1)/2)]}'
}

# Peak resident memory in MB of one run.
peak_mb() {
    /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n1 | awk '{printf "%.1f", $1/1024}'
}

row() { # label, command...
    local label=$1
    shift
    printf '%-34s %8s ms %8s MB\n' "$label" "$(median_ms "$@")" "$(peak_mb "$@")"
}

# One year's seconds and cost of both logs, the way a shell user would add them up.
AWK_SUM='substr($1,1,4)=="1996" {
  s = substr($2,1,2)*3600 + substr($2,3,2)*60 + substr($2,5,2)
  e = substr($3,1,2)*3600 + substr($3,3,2)*60 + substr($3,5,2)
  d = e - s; if (d < 0) d += 86400
  t += d; p = $5; c0 = $6; gsub(",", ".", p); gsub(",", ".", c0)
  if ($4 > 0) c += (int(d / $4) + (d % $4 > 0)) * p + c0
} END { print t, c }'

echo "lines: $(wc -l <"$DATA/lm.tlf") + $(wc -l <"$DATA/lm.isp"), bytes: $(stat -c %s "$DATA/lm.tlf") + $(stat -c %s "$DATA/lm.isp")"
cat "$DATA/lm.tlf" "$DATA/lm.isp" >/dev/null # into the page cache
row "wc -l (both logs)" wc -l "$DATA/lm.tlf" "$DATA/lm.isp"
row "mawk one-liner (one year)" mawk "$AWK_SUM" "$DATA/lm.tlf" "$DATA/lm.isp"
for view in summary week halfyear month year; do
    row "linjemon report $view" "$BIN" report "$view" --data-dir "$DATA" --date 19960918
done
row "linjemon report year --measure internet" "$BIN" report year --measure internet --data-dir "$DATA" --date 19960918

# ---- the tray program: start to icon, then idle memory and processor use ----
if ! command -v Xvfb >/dev/null || ! command -v trayer >/dev/null; then
    echo "tray program: Xvfb or trayer missing, not measured"
    exit 0
fi
WORK=$(mktemp -d)
PIDS=()
cleanup() {
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT
for n in $(seq 180 260); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NUM=$n; break; fi
done
export DISPLAY=":$DISPLAY_NUM"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
trayer --edge top --align right --widthtype pixel --width 200 --height 24 >/dev/null 2>&1 &
PIDS+=($!)
sleep 1
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[Oppstart]\nHovedsti=%s/\n' "$WORK/data" >"$XDG_CONFIG_HOME/Linjemon.conf"

# The icon is in the tray once the tray host has a child window of the program's class.
icon_shown() { xwininfo -root -tree 2>/dev/null | grep -qi '"linjemon"'; }

for run in $(seq 3); do
    rm -rf "$WORK/data" && mkdir -p "$WORK/data" && cp "$DATA"/lm.ini "$DATA"/lm.tlf "$DATA"/lm.isp "$WORK/data/"
    sync
    t0=$EPOCHREALTIME
    QT_QPA_PLATFORM=xcb "$BIN" >/dev/null 2>"$WORK/err.log" &
    PROG=$!
    until icon_shown; do
        kill -0 "$PROG" 2>/dev/null || break
        sleep 0.005
    done
    t1=$EPOCHREALTIME
    printf 'tray program, start to icon (run %d)  %6.0f ms\n' "$run" "$(echo "($t1 - $t0) * 1000" | bc -l)"
    if [ "$run" = 3 ]; then
        sleep 5
        ticks0=$(awk '{print $14 + $15}' "/proc/$PROG/stat")
        sleep 20
        ticks1=$(awk '{print $14 + $15}' "/proc/$PROG/stat")
        rss=$(awk '/VmRSS/ {printf "%.1f", $2/1024}' "/proc/$PROG/status")
        hz=$(getconf CLK_TCK)
        printf 'tray program, idle: %s MB resident, %s %% of a core over 20 s\n' "$rss" \
            "$(echo "($ticks1 - $ticks0) * 100 / $hz / 20" | bc -l | awk '{printf "%.2f", $1}')"
    fi
    kill "$PROG" 2>/dev/null
    wait "$PROG" 2>/dev/null
done
