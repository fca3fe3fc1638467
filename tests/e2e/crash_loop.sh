#!/usr/bin/env bash
# Crash loop (run by hand: bash tests/e2e/crash_loop.sh build/linjemon; not yet reliable enough
# for ctest on a loaded machine, where a start can take longer than its waits): the real program under Xvfb is killed with SIGKILL at random moments while a
# watched window comes and goes and the clock crosses band changes every minute. After every
# restart the usage logs must parse, be in order, hold each line once and keep every line that
# was committed before the kill; the pending files hold at most one line.
# CRASH_LOOP_ITERATIONS sets the number of kills (default 8; the long run uses 100 or more).
set -uo pipefail

BIN=${1:?usage: test_crash_loop.sh path/to/linjemon}
ITERATIONS=${CRASH_LOOP_ITERATIONS:-8}
command -v Xvfb >/dev/null 2>&1 || { echo "FAIL: Xvfb is missing (run scripts/install-deps.sh)"; exit 1; }
FAKELIB=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
[ -n "$FAKELIB" ] || { echo "FAIL: libfaketime is missing (package faketime)"; exit 1; }

WORK=$(mktemp -d)
XVFB_PID="" PROG="" WIN=""
cleanup() {
    [ -n "$PROG" ] && kill -9 "$PROG" 2>/dev/null
    [ -n "$WIN" ] && kill "$WIN" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

for n in $(seq 171 270); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then DISPLAY_NUM=$n; break; fi
done
export DISPLAY=":$DISPLAY_NUM"
Xvfb "$DISPLAY" -screen 0 800x600x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break; sleep 0.1; done

export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/runtime"
DATA="$XDG_DATA_HOME/Linjemon"
mkdir -p "$XDG_CONFIG_HOME" "$DATA"
mkdir -m 700 "$XDG_RUNTIME_DIR"
TITLE="Oppringt nettverk - krasjtest"
CLOCK="$WORK/clock"

# One band per minute from 17:00 to 17:03, band 0 around them: a band change every minute.
printf '%s\r\n' \
    "[OPPSTART]" "Alt1=$TITLE" "" \
    "[TELE]" "Aktiv=Lokal" "" \
    "[Lokal]" "Start=0,75" "Tid1=1700/1700/60/0,22/1/1/1" "Tid2=1701/1701/120/0,11/1/1/1" \
    "Tid3=1702/1702/30/0,3/1/1/1" "Tid4=1703/1703/10/0,05/1/1/1" "" \
    "[INTERNET]" "Betaler=1" "Aktiv=Nett" "" \
    "[Nett]" "Fritot=5" "Start=0" "Tid1=1701/1702/60/0,25/0/1/1/1" >"$DATA/lm.ini"

failures=0 checks=0 sessions_open_at_kill=0
fail() { failures=$((failures + 1)); echo "FAIL (iteration $i): $*"; }
lines() { [ -f "$1" ] && tr -d '\r' <"$1" || true; }

check_logs() { # after a start: the logs parse, are in order and hold each line once
    local f pattern
    for f in lm.tlf lm.isp; do
        [ -f "$DATA/$f" ] || continue
        checks=$((checks + 1))
        if [ "$f" = lm.tlf ]; then pattern='^[0-9]{8} [0-9]{6} [0-9]{6} [0-9]+ [0-9]+,[0-9]* [^ ]+ [^ ]+$'
        else pattern='^[0-9]{8} [0-9]{6} [0-9]{6} [0-9]+ [0-9]+,[0-9]* [^ ]+ [^ ]+ [^ ]+$'; fi
        bad=$(lines "$DATA/$f" | grep -Ecv "$pattern")
        [ "$bad" -eq 0 ] || fail "$f has $bad lines that are not records"
        [ -z "$(tail -c 2 "$DATA/$f" | tr -d '\r\n')" ] || fail "$f does not end in a line end"
        lines "$DATA/$f" | LC_ALL=C sort -c -u 2>/dev/null || fail "$f is not in order or holds a line twice"
    done
    for f in lm.txx lm.ixx; do
        [ -f "$DATA/$f" ] || continue
        [ "$(lines "$DATA/$f" | wc -l)" -le 1 ] || fail "$f holds more than one line"
    done
}

start_program() {
    FAKETIME_TIMESTAMP_FILE="$CLOCK" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="$FAKELIB" QT_QPA_PLATFORM=xcb "$BIN" >>"$WORK/out.log" 2>>"$WORK/err.log" &
    PROG=$!
}
toggle_window() {
    if [ -n "$WIN" ]; then kill "$WIN" 2>/dev/null; wait "$WIN" 2>/dev/null; WIN=""
    else xmessage -title "$TITLE" "online" >/dev/null 2>&1 & WIN=$!; fi
}

RANDOM=4711
total_lines=0
for i in $(seq 1 "$ITERATIONS"); do
    day=$(date -d "1996-09-01 + $i days" +%Y-%m-%d)
    seconds=$((16 * 3600 + 59 * 60 + RANDOM % 40))
    echo "$day $(date -u -d "@$seconds" +%H:%M:%S)" >"$CLOCK"
    start_program
    [ -z "$WIN" ] && toggle_window # every run starts online; the window then comes and goes
    sleep 2.5
    check_logs
    steps=$((1 + RANDOM % 6))
    for _ in $(seq "$steps"); do
        [ $((RANDOM % 3)) -eq 0 ] && toggle_window
        seconds=$((seconds + 5 + RANDOM % 40))
        echo "$day $(date -u -d "@$seconds" +%H:%M:%S)" >"$CLOCK"
        sleep "1.$((RANDOM % 5))"
    done
    # Kill at a random moment inside a tick; keep what was committed just before.
    sleep "0.$((RANDOM % 10))"
    kill -STOP "$PROG"
    cp "$DATA/lm.tlf" "$WORK/before.tlf" 2>/dev/null || : >"$WORK/before.tlf"
    cp "$DATA/lm.isp" "$WORK/before.isp" 2>/dev/null || : >"$WORK/before.isp"
    [ -n "$WIN" ] && sessions_open_at_kill=$((sessions_open_at_kill + 1))
    kill -9 "$PROG"; wait "$PROG" 2>/dev/null; PROG=""
    check_logs
    # The next start merges the pending lines; nothing committed before the kill is lost.
    start_program
    sleep 2.5
    check_logs
    for f in tlf isp; do
        missing=$(comm -23 <(lines "$WORK/before.$f" | LC_ALL=C sort) <(lines "$DATA/lm.$f" | LC_ALL=C sort) | wc -l)
        [ "$missing" -eq 0 ] || fail "lm.$f lost $missing committed lines"
    done
    [ -e "$DATA/lm.txx" ] && fail "lm.txx left after the start-up merge"
    [ -e "$DATA/lm.ixx" ] && fail "lm.ixx left after the start-up merge"
    kill -9 "$PROG"; wait "$PROG" 2>/dev/null; PROG=""
    [ -n "$WIN" ] && toggle_window
done

total_lines=$(( $(lines "$DATA/lm.tlf" | wc -l) + $(lines "$DATA/lm.isp" | wc -l) ))
echo "kills: $((ITERATIONS * 2)), sessions open at a kill: $sessions_open_at_kill, log lines: $total_lines, checks: $checks"
[ "$total_lines" -gt 0 ] || fail "no record was written at all"
if [ "$failures" -ne 0 ]; then tail -n 20 "$WORK/err.log"; fi
echo "$checks passed, $failures failed"
[ "$failures" -eq 0 ]
