#!/usr/bin/env bash
# What the end-to-end tests of the online sources share: a fresh home for the program, its clock
# set with libfaketime from a file the test rewrites, lm.ini with a [TILKOBLING] section, and the
# program started without any display. Sourced by tests/e2e/test_online_*.sh.

FAKELIB=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
if [ -z "$FAKELIB" ]; then
    echo "FAIL: libfaketime is missing (package faketime)"
    exit 1
fi

WORK=$(mktemp -d)
PIDS=()
CLEANUPS=()
online_cleanup() {
    for c in "${CLEANUPS[@]}"; do eval "$c"; done
    for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    rm -rf "$WORK"
}
trap online_cleanup EXIT

export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_STATE_HOME="$WORK/state"
export XDG_RUNTIME_DIR="$WORK/runtime"
DATA="$XDG_DATA_HOME/Linjemon"
mkdir -p "$XDG_CONFIG_HOME" "$DATA"
mkdir -m 700 "$XDG_RUNTIME_DIR"
CLOCK="$WORK/clock"
unset DISPLAY WAYLAND_DISPLAY

failures=0
passes=0
check() { # name, expected, actual
    if [ "$2" == "$3" ]; then
        passes=$((passes + 1))
    else
        failures=$((failures + 1))
        printf 'FAIL: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
    fi
}
lines() { [ -f "$1" ] && tr -d '\r' <"$1" || true; }
set_clock() { echo "$1" >"$CLOCK"; }

# lm.ini: a watched title that no window has, a telephone tariff, and the [TILKOBLING] lines given.
write_ini() {
    printf '%s\r\n' \
        "[OPPSTART]" "Alt1=Oppringt nettverk - tilkoblet" "" \
        "[TELE]" "Aktiv=Lokal" "" \
        "[Lokal]" "Start=0,75" "Tid1=0000/2359/60/0,22/1/1/1" "" \
        "[TILKOBLING]" "$@" >"$DATA/lm.ini"
}

# Starts the program in the background (PROG) with the clock of the file, and waits for its start.
start_program() {
    FAKETIME_TIMESTAMP_FILE="$CLOCK" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="$FAKELIB" "$BIN" >>"$WORK/out.log" 2>>"$WORK/err.log" &
    PROG=$!
    PIDS+=("$PROG")
    sleep 1.5
}
stop_program() {
    kill -TERM "$PROG" 2>/dev/null
    wait "$PROG"
    STATUS=$?
}

# A Session from the moment the test's `up` command runs to its `down` command: the clock reads
# `from` while the line comes up and `to` when it goes down.
session() { # from, to, up command, down command
    set_clock "$1"
    eval "$3"
    sleep 1.5
    set_clock "$2"
    sleep 1.2
    eval "$4"
    sleep 1.5
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "--- stderr of the program:"; cat "$WORK/err.log"
    fi
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
