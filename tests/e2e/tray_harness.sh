# Shared by the end-to-end scripts that run the real tray program (sourced; not a test itself).
# Sets up a work directory with its own XDG directories, an Xvfb display and a clock file for
# libfaketime, and gives the steps the scripts use. The clock stands still at the moment last
# set (libfaketime, absolute time in the program's TZ); ticks come from the program's own
# timers, which run on the real monotonic clock.

harness_init() { # path/to/linjemon
    BIN=$1
    command -v Xvfb >/dev/null 2>&1 || { echo "FAIL: Xvfb is missing (run scripts/install-deps.sh)"; exit 1; }
    command -v xmessage >/dev/null 2>&1 || { echo "FAIL: xmessage is missing (run scripts/install-deps.sh)"; exit 1; }
    FAKELIB=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
    [ -n "$FAKELIB" ] || { echo "FAIL: libfaketime is missing (package faketime)"; exit 1; }
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    WORK=$(mktemp -d)
    chmod 755 "$WORK"
    export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_STATE_HOME="$WORK/state"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    DATA="$XDG_DATA_HOME/Linjemon"
    mkdir -p "$XDG_CONFIG_HOME" "$DATA"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    CLOCK="$WORK/clock"
    TITLE="Oppringt nettverk - tilkoblet"
    XVFB_PID="" PROG="" WIN="" RUNAS=() failures=0 passes=0 MOUNTS=()
    trap harness_cleanup EXIT
    trap 'exit 143' TERM INT HUP
    Xvfb -displayfd 5 -screen 0 800x600x24 -nolisten tcp 5>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
    [ -s "$WORK/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n1 "$WORK/display")"
}

harness_cleanup() {
    [ -n "${KEEP_WORK:-}" ] && cp -r "$WORK" /tmp/reliab/lastwork 2>/dev/null
    [ -n "$PROG" ] && kill -9 "$PROG" 2>/dev/null && wait "$PROG" 2>/dev/null
    [ -n "$WIN" ] && kill "$WIN" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    local m
    for m in "${MOUNTS[@]}"; do
        while mountpoint -q "$m"; do umount "$m" 2>/dev/null || umount -l "$m" || break; done
    done
    rm -rf "$WORK"
}

check() { # name, expected, actual
    if [ "$2" == "$3" ]; then
        passes=$((passes + 1))
    else
        failures=$((failures + 1))
        printf 'FAIL: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
    fi
}
finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
    exit $?
}
lines() { [ -f "$1" ] && tr -d '\r' <"$1" || true; }
crlf() { printf '%s\r\n' "$@"; }
set_clock() { echo "$1" >"$CLOCK"; chmod 644 "$CLOCK"; }

write_ini() { # file: telephone band 1 08:00-16:59, band 2 17:00-08:00; no internet
    crlf "[OPPSTART]" "Alt1=$TITLE" "" "[TELE]" "Aktiv=Lokal" "" \
        "[Lokal]" "Start=0,75" "Tid1=0800/1659/60/0,22/1/1/1" "Tid2=1700/0800/120/0,11/1/1/1" "" \
        "[INTERNET]" "Betaler=0" "Aktiv=Nett" >"$1"
}

# Starts the program (as the user of RUNAS, e.g. RUNAS=(setpriv --reuid=nobody ...)), with the
# faked clock; stdout and stderr go to $WORK/out.log and $WORK/err.log.
start_program() {
    : >"$WORK/err.log"
    rm -f "$XDG_RUNTIME_DIR"/linjemon-*.lock
    # The clock library goes into the program only (the user change comes first: a library of
    # root's would leave shared memory the other user cannot open).
    "${RUNAS[@]}" env FAKETIME_TIMESTAMP_FILE="$CLOCK" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="$FAKELIB" QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/out.log" 2>"$WORK/err.log" &
    PROG=$!
}
# Runs the program to its end (a start refused); its status in STATUS.
run_program() {
    timeout -s KILL 20 "${RUNAS[@]}" env FAKETIME_TIMESTAMP_FILE="$CLOCK" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="$FAKELIB" QT_QPA_PLATFORM=xcb "$BIN" >"$WORK/out.log" 2>"$WORK/err.log"
    STATUS=$?
}
alive() { [ -n "$PROG" ] && kill -0 "$PROG" 2>/dev/null && echo yes || echo no; }
stop_program() { # SIGTERM; status in STATUS
    kill -TERM "$PROG" 2>/dev/null
    local i
    for i in $(seq 100); do kill -0 "$PROG" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$PROG" 2>/dev/null
    wait "$PROG"
    STATUS=$?
    PROG=""
}
kill_program() { kill -9 "$PROG" 2>/dev/null; wait "$PROG" 2>/dev/null; PROG=""; }
open_window() { xmessage -title "$TITLE" "online" >/dev/null 2>&1 & WIN=$!; }
close_window() { kill "$WIN" 2>/dev/null; wait "$WIN" 2>/dev/null; WIN=""; }
# Waits until the program is up: its lock in the runtime directory is taken.
wait_started() {
    local i
    for i in $(seq 100); do
        [ "$(alive)" = yes ] || return 1
        ls "$XDG_RUNTIME_DIR"/linjemon-*.lock >/dev/null 2>&1 && { sleep 1.5; return 0; }
        sleep 0.1
    done
    return 1
}
told() { grep -cF -- "$1" "$WORK/err.log"; }
