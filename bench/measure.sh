#!/usr/bin/env bash
# Whole-process figures on a pair of generated logs of LINES lines each (default 10^6), measured
# in one run so that they can be compared: `wc -l` of both logs, an mawk one-liner summing one
# year's seconds and cost, every view of `linjemon report`, the budget and a year's comparison,
# `linjemon export` (CSV and JSON) next to `cat` of a file of the output's size to /dev/null
# (median wall time of several runs, peak resident memory), the dynamic loader's cycles of
# `linjemon --version` and the headless recorder's resident memory once idle, and the tray
# program's time from start to its icon in a tray host under Xvfb, with its resident memory and
# processor use once idle (measured 25 s after the start).
#
#   bench/measure.sh BUILD_DIR [BUILD_DIR_BEFORE]
#
# Each BUILD_DIR holds `linjemon` and `bench/bench_reports` (a Release or RelWithDebInfo tree);
# with two, every row is measured for both, one after the other, so that the figures of a change
# come from one run on one machine. The data is made once by bench_reports in
# $LINJEMON_MEASURE_DIR (default /tmp/linjemon-measure); RUNS (default 7) runs a row. LINES=10000000
# measures the decade case (two 420 MB logs; the export's output is kept there, 1.2 and 3.4 GB).
# Run by hand; this is no test.
set -uo pipefail

BUILDS=("$@")
[ ${#BUILDS[@]} -ge 1 ] || { echo "usage: measure.sh BUILD_DIR [BUILD_DIR_BEFORE]" >&2; exit 2; }
RUNS=${RUNS:-7}
KEEP=${LINJEMON_MEASURE_DIR:-/tmp/linjemon-measure}
LINES=${LINES:-1000000}
DATA="$KEEP/lines-$LINES"

if [ ! -s "$DATA/lm.isp" ]; then
    mkdir -p "$KEEP"
    LINJEMON_BENCH_DATA_DIR="$KEEP" LINJEMON_BENCH_LINES="$LINES" "${BUILDS[0]}/bench/bench_reports" \
        --benchmark_filter="BM_Baseline/$LINES\$" >/dev/null || exit 1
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
    printf '%-44s %8s ms %8s MB\n' "$label" "$(median_ms "$@")" "$(peak_mb "$@")"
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
    for build in "${BUILDS[@]}"; do
        row "report $view  [$build]" "$build/linjemon" report "$view" --data-dir "$DATA" --date 19960918
    done
done
for build in "${BUILDS[@]}"; do
    row "report year --measure internet  [$build]" "$build/linjemon" report year --measure internet \
        --data-dir "$DATA" --date 19960918
done
for build in "${BUILDS[@]}"; do
    row "report budget  [$build]" "$build/linjemon" report budget --data-dir "$DATA" --date 19960918
    row "report compare --period year  [$build]" "$build/linjemon" report compare --period year \
        --data-dir "$DATA" --date 19960918
done
# The summary with its chosen period over every record: it then reads and prices every line, as
# export does (the summary above reads only the lines of its year).
ALL="$KEEP/lines-$LINES-all"
if [ ! -s "$ALL/lm.isp" ]; then
    mkdir -p "$ALL" && cp "$DATA/lm.tlf" "$DATA/lm.isp" "$ALL/"
    sed -e 's/^Fra\(tid\|pris\|isp\)=.*/Fra\1=01.01 1980/' -e 's/^Til\(tid\|pris\|isp\)=.*/Til\1=31.12 2030/' \
        "$DATA/lm.ini" >"$ALL/lm.ini"
fi
for build in "${BUILDS[@]}"; do
    row "report summary, period over all  [$build]" "$build/linjemon" report summary --data-dir "$ALL" --date 19960918
done
# The export's goal: within 3x the summary plus writing the same bytes with cat.
for format in csv json; do
    OUT="$KEEP/export-$LINES.$format"
    [ -s "$OUT" ] || "${BUILDS[0]}/linjemon" export "--$format" --data-dir "$DATA" >"$OUT"
    row "cat of the $format output ($(stat -c %s "$OUT") bytes)" cat "$OUT"
    for build in "${BUILDS[@]}"; do
        row "export --$format  [$build]" "$build/linjemon" export "--$format" --data-dir "$DATA"
    done
done

# ---- the program itself: its start in the dynamic loader, and the headless recorder idle ----
# The dynamic loader's cycles for `--version` (LD_DEBUG=statistics), the least of RUNS runs.
for build in "${BUILDS[@]}"; do
    least=""
    for _ in $(seq "$RUNS"); do
        c=$(LD_DEBUG=statistics "$build/linjemon" --version 2>&1 >/dev/null |
            awk '/total startup time in dynamic loader/ {print $(NF-1)}')
        [ -z "$least" ] || [ "$c" -lt "$least" ] && least=$c
    done
    printf '%-44s %8s cycles, %s libraries\n' "loader, linjemon --version  [$build]" "$least" \
        "$(ldd "$build/linjemon" | grep -c '=>')"
done
# The headless recorder (no display, a watched program that does not run), 25 s after its start.
for build in "${BUILDS[@]}"; do
    HL=$(mktemp -d)
    mkdir -p "$HL/data" "$HL/config" && mkdir -m 700 "$HL/runtime"
    cp "$DATA/lm.ini" "$DATA/lm.tlf" "$DATA/lm.isp" "$HL/data/"
    printf '\r\n[TILKOBLING]\r\nProgram1=lmnothing\r\n' >>"$HL/data/lm.ini"
    printf '[Oppstart]\nHovedsti=%s/\n' "$HL/data" >"$HL/config/Linjemon.conf"
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$HL/config" XDG_RUNTIME_DIR="$HL/runtime" \
        "$build/linjemon" >/dev/null 2>&1 &
    hl=$!
    sleep 25
    printf '%-44s %8s MB resident\n' "headless recorder idle  [$build]" \
        "$(awk '/VmRSS/ {printf "%.1f", $2/1024}' "/proc/$hl/status")"
    kill "$hl" 2>/dev/null
    wait "$hl" 2>/dev/null
    rm -rf "$HL"
done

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

tray_run() { # build, run number, idle (1 to measure the idle program)
    rm -rf "$WORK/data" && mkdir -p "$WORK/data" && cp "$DATA"/lm.ini "$DATA"/lm.tlf "$DATA"/lm.isp "$WORK/data/"
    sync
    local t0=$EPOCHREALTIME
    QT_QPA_PLATFORM=xcb "$1/linjemon" >/dev/null 2>"$WORK/err.log" &
    local prog=$!
    until icon_shown; do
        kill -0 "$prog" 2>/dev/null || break
        sleep 0.005
    done
    local t1=$EPOCHREALTIME
    printf 'tray start to icon, run %d  [%s]  %6.0f ms\n' "$2" "$1" "$(echo "($t1 - $t0) * 1000" | bc -l)"
    if [ "$3" = 1 ]; then
        sleep 5
        local ticks0 ticks1 rss hz
        ticks0=$(awk '{print $14 + $15}' "/proc/$prog/stat")
        sleep 20
        ticks1=$(awk '{print $14 + $15}' "/proc/$prog/stat")
        rss=$(awk '/VmRSS/ {printf "%.1f", $2/1024}' "/proc/$prog/status")
        hz=$(getconf CLK_TCK)
        printf 'tray idle  [%s]  %s MB resident, %s %% of a core over 20 s\n' "$1" "$rss" \
            "$(echo "($ticks1 - $ticks0) * 100 / $hz / 20" | bc -l | awk '{printf "%.2f", $1}')"
    fi
    kill "$prog" 2>/dev/null
    wait "$prog" 2>/dev/null
}
for run in 1 2 3; do
    for build in "${BUILDS[@]}"; do
        tray_run "$build" "$run" "$([ "$run" = 3 ] && echo 1 || echo 0)"
    done
done
