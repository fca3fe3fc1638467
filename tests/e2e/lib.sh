# What every end-to-end script shares (sourced as `. "$(dirname "$0")/lib.sh" "$@"`; not a
# test itself). Sourcing it takes the program's path from $1 and sets up a fresh work folder
# (mktemp) with its own HOME and XDG folders, and no display, no Wayland and no session bus of
# the caller's. Then a script picks what it needs:
#   use_xvfb / use_weston / (nothing: headless)   where the program runs
#   set_clock / set_faked_time                    the clock libfaketime gives the program
#   run_as_nobody                                 the program as another user (root only)
#   use_system_bus / use_session_bus              a private D-Bus
# and drives the program with start_program (in the background) or run_program (to its end),
# wait_for, check, stop_program and finish; no script starts the program or a server itself.
#
# Environment: E2E_WAIT (seconds any wait allows; default 30), E2E_KEEP_WORK=1 keeps the work
# folder of a failed run (=always: of every run) and prints where it is.
set -uo pipefail

BIN=${1:?usage: $(basename "$0") path/to/linjemon}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_WAIT=${E2E_WAIT:-30}
# A sanitizer build checks that its runtime comes first; libfaketime is preloaded before it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

passes=0 failures=0 CASE=""
PROG="" WIN="" STATUS="" RUNAS=() PIDS=() MOUNTS=() FAKELIB=""
declare -A REMEMBERED=()

# --- Results -------------------------------------------------------------------------------

fail() { # message
    failures=$((failures + 1))
    printf 'FAIL%s: %s\n' "${CASE:+ ($CASE)}" "$*"
}
check() { # name, expected, actual
    if [ "$2" == "$3" ]; then
        passes=$((passes + 1))
    else
        fail "$1"
        printf '  expected: %q\n  actual:   %q\n' "$2" "$3"
    fi
}
check_that() { # name, command...: passes when the command succeeds
    local name=$1
    shift
    if "$@"; then passes=$((passes + 1)); else fail "$name"; fi
}
finish() {
    if [ "$failures" -ne 0 ] && [ -s "$WORK/err.log" ]; then
        echo "--- stderr of the program (last run):"
        grep -vxF "$TICK_LINE" "$WORK/err.log" | tail -n 40
    fi
    local log
    for log in xvfb trayer sway weston; do
        [ "$failures" -ne 0 ] && [ -s "$WORK/$log.log" ] && { echo "--- $log.log:"; tail -n 20 "$WORK/$log.log"; }
    done
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
    exit $?
}
# The one way to skip: the reason, and exit 77 (ctest's SKIP_RETURN_CODE).
skip() {
    echo "SKIP: $*"
    exit 77
}
# What install-deps.sh installs is required, not skipped.
require() { # tool...
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null 2>&1 || { echo "FAIL: $t is missing (run scripts/install-deps.sh)"; exit 1; }
    done
}
need_root() { # reason
    [ "$(id -u)" -eq 0 ] || skip "$1 needs root"
}

# --- Waiting -------------------------------------------------------------------------------

# poll CONDITION [TIMEOUT]: evaluates the shell condition every 0.1 s until it holds; status 1
# when the time is up. Quiet: for conditions whose absence is no failure.
poll() {
    local deadline=$((SECONDS + ${2:-$E2E_WAIT}))
    until eval "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
# wait_for CONDITION [TIMEOUT]: as poll, and a failure, naming the condition, when it does not
# come in time or the program ends while waiting for it.
wait_for() {
    local deadline=$((SECONDS + ${2:-$E2E_WAIT}))
    until eval "$1"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            fail "waited ${2:-$E2E_WAIT}s in vain for: $1"
            return 1
        fi
        if [ -n "$PROG" ] && ! kill -0 "$PROG" 2>/dev/null; then
            fail "the program ended while waiting for: $1"
            return 1
        fi
        sleep 0.1
    done
}
# The program samples the clock, the windows and the connections once a second (its own timer,
# on the real monotonic clock) and, run by start_program (LINJEMON_DEBUG=1), says on stderr
# after each tick that it is done. Where a test must let a tick see what it just set (a clock
# standing still, a connection gone that must leave no line), it waits for two more: the first
# may have begun before the change, the second began after it.
TICK_LINE="linjemon (debug): tick"
tick() {
    local n
    n=$(told "$TICK_LINE")
    wait_for "[ \$(told '$TICK_LINE') -ge $((n + 2)) ]"
}

remember() { REMEMBERED[$1]=$(md5sum <"$1" 2>/dev/null); } # file
file_changed() { [ "$(md5sum <"$1" 2>/dev/null)" != "${REMEMBERED[$1]-}" ]; } # file
lines() { [ -f "$1" ] && tr -d '\r' <"$1" || true; } # file without CR
line_count() { lines "$1" | wc -l; }
has_lines() { [ "$(line_count "$1")" -ge "$2" ]; } # file, at least n lines
crlf() { printf '%s\r\n' "$@"; }

# --- Runs in a row --------------------------------------------------------------------------

# For a race that shows in some runs only: runs this script again for each case given, E2E_RUNS
# times in a row (default 2), each run with a work folder, display, bus and hosts of its own and
# its case in E2E_CASE. Ends the script: 0 when every run passed, 77 when they skipped.
runs_in_a_row() { # case...
    local run c status bad=0 skipped=0
    for run in $(seq "${E2E_RUNS:-2}"); do
        for c in "$@"; do
            E2E_CASE=$c bash "$0" "$BIN" 2>&1 | sed "s/^/[$c, run $run] /"
            status=${PIPESTATUS[0]}
            [ "$status" -eq 77 ] && skipped=1
            [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && bad=$((bad + 1))
        done
    done
    [ "$bad" -eq 0 ] && [ "$skipped" -eq 1 ] && exit 77
    echo "$(($# * ${E2E_RUNS:-2} - bad)) passed, $bad failed"
    [ "$bad" -eq 0 ]
    exit $?
}

# --- Work folder ---------------------------------------------------------------------------

e2e_cleanup() {
    local status=$? p m
    [ -n "$PROG" ] && kill -9 "$PROG" 2>/dev/null && wait "$PROG" 2>/dev/null
    # SIGTERM first: an X server so ended removes its socket and lock.
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
    for p in "${PIDS[@]}"; do poll "! kill -0 $p 2>/dev/null" 5 || kill -9 "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    for m in "${MOUNTS[@]}"; do
        while mountpoint -q "$m"; do umount "$m" 2>/dev/null || umount -l "$m" || break; done
    done
    if [ "${E2E_KEEP_WORK:-}" = always ] || { [ -n "${E2E_KEEP_WORK:-}" ] && [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; }; then
        echo "work folder kept: $WORK"
    else
        rm -rf "$WORK"
    fi
}
# A process of the test (a window, a server, a stand-in service), ended at exit.
track() { PIDS+=("$1"); }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/linjemon-e2e.XXXXXX")
chmod 755 "$WORK" # another user's program must reach its folders
trap e2e_cleanup EXIT
trap 'exit 143' TERM INT HUP
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
export XDG_STATE_HOME="$WORK/state" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/Linjemon" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
DATA="$XDG_DATA_HOME/Linjemon"
CLOCK="$WORK/clock"
QPA=""
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM

# --- Displays ------------------------------------------------------------------------------

x_up() { xdpyinfo >/dev/null 2>&1; }
# An X server of the test's own: Xvfb picks a free display itself and tells its number (no race
# with tests started alongside); the display is used once it answers. -noreset: an X server
# resets when its last client leaves, and a client that connects during the reset is refused,
# so every poll with a short-lived client (xdpyinfo, xwininfo) could turn the next client away.
use_xvfb() { # [WIDTHxHEIGHT]
    require Xvfb xdpyinfo xdotool xwininfo xmessage
    Xvfb -displayfd 5 -screen 0 "${1:-1024x768}x24" -nolisten tcp -noreset 5>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    track $!
    poll '[ -s "$WORK/display" ]' || { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
    export DISPLAY=":$(head -n1 "$WORK/display")"
    poll x_up || { echo "FAIL: Xvfb on $DISPLAY does not answer"; cat "$WORK/xvfb.log"; exit 1; }
    QPA=xcb
}
# Qt's Wayland platform is installed.
has_qt_wayland() { [ -e "$(ls -d /usr/lib/*/qt6/plugins/platforms 2>/dev/null | head -n1)/libqwayland-generic.so" ]; }
# A Wayland compositor without X11 (weston's headless back end); skipped where there is none.
use_weston() {
    if ! command -v weston >/dev/null 2>&1 || ! has_qt_wayland; then
        skip "needs weston and qt6-wayland"
    fi
    weston --backend=headless-backend.so --socket=linjemon-test --idle-time=0 >"$WORK/weston.log" 2>&1 &
    track $!
    if ! poll '[ -S "$XDG_RUNTIME_DIR/linjemon-test" ]'; then
        cat "$WORK/weston.log"
        skip "weston does not run here"
    fi
    export WAYLAND_DISPLAY=linjemon-test
    QPA=""
}
title_regex() { echo "^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$1")\$"; } # exact title
# A top-level window with this title is on screen.
window_mapped() { # title (exact)
    xdotool search --onlyvisible --name "$(title_regex "$1")" >/dev/null 2>&1
}
# A top-level window with this title, of this process, is on screen.
window_of() { # title (exact), pid
    local w
    for w in $(xdotool search --onlyvisible --name "$(title_regex "$1")" 2>/dev/null); do
        [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$2" ] && return 0
    done
    return 1
}
SUMMARY="Linjemon - Version 3.0 - 96.09.17" # the summary window's title
# A window such as the one of a dial-up connection; mapped when this returns.
open_window() { # [title; TITLE]
    local title=${1:-$TITLE}
    xmessage -title "$title" "online" >/dev/null 2>&1 &
    WIN=$!
    track "$WIN"
    wait_for "window_mapped '$title'"
}
close_window() { kill "$WIN" 2>/dev/null; wait "$WIN" 2>/dev/null; WIN=""; }
# The program's user-choice window, shown at the first tick of every Session on a display.
choice_shown() { window_mapped Linjemon; }
# Opens the watched window and waits for the first tick of the Session it begins, the one that
# shows the user-choice window. That window closes by itself 3 s later, and a Session begun
# while it shows keeps it: it must be gone first.
begin_session() { # [title]
    wait_for "! choice_shown"
    open_window "$@"
    wait_for choice_shown
}

# --- Clock, users, buses -------------------------------------------------------------------

faketime_lib() {
    FAKELIB=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
    [ -n "$FAKELIB" ] || { echo "FAIL: libfaketime is missing (package faketime)"; exit 1; }
}
clock_file() { # content: written whole, readable by another user
    printf '%s\n' "$1" >"$CLOCK.new" && chmod 644 "$CLOCK.new" && mv "$CLOCK.new" "$CLOCK"
}
# The clock stands at this moment (the program's time zone) until set again.
set_clock() { clock_file "$1"; } # "YYYY-MM-DD HH:MM:SS"
# The clock runs at real speed from this moment (UTC); faked_now tells it.
OFFSET=0
set_faked_time() { # "YYYY-MM-DD HH:MM:SS"
    OFFSET=$(($(date -u -d "$1" +%s) - $(date +%s)))
    clock_file "$(printf '%+d' "$OFFSET")"
}
faked_now() { echo $(($(date +%s) + OFFSET)); }
faked_reached() { [ "$(faked_now)" -ge "$1" ]; } # epoch

# The program runs as nobody in folders of its own (the test stays root to set up files).
run_as_nobody() {
    [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null || skip "running as another user needs root and setpriv"
    chown -R nobody:nogroup "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
    RUNAS=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
}
# A private bus from private_bus.conf.in, at $WORK/NAME; its daemon's process is BUS_PID.
start_bus() { # name
    require dbus-daemon
    sed "s|@SOCKET@|$WORK/$1|" "$E2E_DIR/private_bus.conf.in" >"$WORK/$1.conf"
    dbus-daemon --config-file="$WORK/$1.conf" --nofork --nosyslog 2>>"$WORK/$1.log" &
    BUS_PID=$! # of the bus started last
    track $!
    wait_for "[ -S '$WORK/$1' ]" || { cat "$WORK/$1.log"; exit 1; }
}
use_system_bus() { start_bus system_bus; export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$WORK/system_bus"; }
use_session_bus() { start_bus session_bus; export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/session_bus"; }

# --- The program ---------------------------------------------------------------------------

# The program as the test runs it (CMD): as the user of RUNAS, with the faked clock once one is set,
# on the display chosen. The user change comes first: a clock library of root's would leave
# shared memory the other user cannot open.
program_command() { # sets CMD
    CMD=("${RUNAS[@]}" env LINJEMON_DEBUG=1)
    [ -n "$QPA" ] && CMD+=(QT_QPA_PLATFORM="$QPA")
    if [ -e "$CLOCK" ]; then
        [ -n "$FAKELIB" ] || faketime_lib
        CMD+=(FAKETIME_TIMESTAMP_FILE="$CLOCK" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$FAKELIB")
    fi
    CMD+=("$BIN")
}
# Starts the tray program in the background (PROG); stdout and stderr of this run go to
# $WORK/out.log and $WORK/err.log (those of earlier runs to $WORK/runs.log), or stderr to the
# file given (STDERR_PIPE). Returns at once: for a test of what happens while the program starts.
launch_program() { # [stderr]
    { cat "$WORK/out.log" "$WORK/err.log" 2>/dev/null; } >>"$WORK/runs.log"
    : >"$WORK/err.log"
    program_command
    "${CMD[@]}" >"$WORK/out.log" 2>>"${1:-$WORK/err.log}" &
    PROG=$!
}
# As launch_program, and returns once the program is ready (program_ready) or has ended (a
# start handed over or refused: the test checks which).
start_program() { # [stderr]
    launch_program "$@"
    poll 'program_ready || ! kill -0 "$PROG" 2>/dev/null' ||
        fail "the program was not ready within ${E2E_WAIT}s of its start"
}
# Runs the program to its end (a start refused or handed over, a command); its status in
# STATUS, its output in $WORK/out.log and err.log, or with LOGS=name in $WORK/name.out and
# name.err (a second program beside one that runs on).
run_program() { # arguments...
    local out="$WORK/out.log" err="$WORK/err.log"
    if [ -n "${LOGS:-}" ]; then
        out="$WORK/$LOGS.out" err="$WORK/$LOGS.err"
    else
        { cat "$WORK/out.log" "$WORK/err.log" 2>/dev/null; } >>"$WORK/runs.log"
    fi
    program_command
    timeout -s KILL "$E2E_WAIT" "${CMD[@]}" "$@" >"$out" 2>"$err"
    STATUS=$?
}
# Writes an executable file that runs the program as run_program does (its user, clock and
# environment) with the arguments it is given: for a checker written in another language.
program_script() { # file
    program_command
    { echo '#!/usr/bin/env bash'; printf 'exec'; printf ' %q' "${CMD[@]}"; echo ' "$@"'; } >"$1"
    chmod +x "$1"
}
# stderr through a named pipe whose reader the test ends (close_stderr) and starts again
# (open_stderr): what the program writes while there is no reader is lost, as on a terminal that
# has gone. What the reader gets goes on to $WORK/err.log.
STDERR_PIPE="$WORK/stderr.pipe"
open_stderr() {
    [ -p "$STDERR_PIPE" ] || mkfifo -m 666 "$STDERR_PIPE"
    cat "$STDERR_PIPE" >>"$WORK/err.log" &
    ERR_READER=$!
    track "$ERR_READER"
}
close_stderr() { kill "$ERR_READER" 2>/dev/null; wait "$ERR_READER" 2>/dev/null; }
alive() { [ -n "$PROG" ] && kill -0 "$PROG" 2>/dev/null && echo yes || echo no; }
# SIGTERM, then the program must end in time; its exit status in STATUS.
stop_program() {
    kill -TERM "$PROG" 2>/dev/null
    if ! poll '! kill -0 "$PROG" 2>/dev/null'; then
        fail "the program did not end within ${E2E_WAIT}s of SIGTERM"
        kill -9 "$PROG" 2>/dev/null
    fi
    wait "$PROG"
    STATUS=$?
    PROG=""
}
kill_program() { kill -9 "$PROG" 2>/dev/null; wait "$PROG" 2>/dev/null; PROG=""; }
told() { grep -cF -- "$1" "$WORK/err.log"; } # how often this run said the text
log_has() { grep -qF -- "$1" "$WORK/err.log"; }
# The file is flock-ed by the program (PROG).
lock_held() { # file
    local ino
    ino=$(stat -c %i "$1" 2>/dev/null) || return 1
    grep -qE "^[0-9]+: FLOCK +ADVISORY +WRITE +$PROG [0-9a-f]+:[0-9a-f]+:$ino " /proc/locks
}
# The program is up: it holds its lock (the one in the runtime folder, which it takes even on a
# data directory it cannot write) and has said that its main loop runs (LINJEMON_DEBUG=1).
program_ready() {
    local f held=no
    for f in "$XDG_RUNTIME_DIR"/linjemon-*.lock; do lock_held "$f" && held=yes; done
    [ "$held" = yes ] && log_has "linjemon (debug): recording"
}

# --- Settings and Sessions the scripts share -----------------------------------------------

TITLE="Oppringt nettverk - tilkoblet"
# lm.ini: telephone band 1 08:00-16:59, band 2 17:00-08:00; no internet; TITLE watched.
write_ini() { # file
    crlf "[OPPSTART]" "Alt1=$TITLE" "" "[TELE]" "Aktiv=Lokal" "" \
        "[Lokal]" "Start=0,75" "Tid1=0800/1659/60/0,22/1/1/1" "Tid2=1700/0800/120/0,11/1/1/1" "" \
        "[INTERNET]" "Betaler=0" "Aktiv=Nett" >"$1"
}
# lm.ini of the online sources: a watched title that no window has, a telephone tariff, and
# the [TILKOBLING] lines given.
write_watch_ini() { # lines...
    crlf "[OPPSTART]" "Alt1=$TITLE" "" \
        "[TELE]" "Aktiv=Lokal" "" \
        "[Lokal]" "Start=0,75" "Tid1=0000/2359/60/0,22/1/1/1" "" \
        "[TILKOBLING]" "$@" >"$DATA/lm.ini"
}
# A Session without a display from the moment the test's `up` command runs to its `down`
# command: the clock reads `from` while the line comes up and `to` when it goes down; the
# Session's line is in lm.tlf when this returns.
online_session() { # from, to, up command, down command
    set_clock "$1"
    eval "$3"
    tick # the program has seen the line up
    set_clock "$2"
    tick
    eval "$4"
    wait_for "has_lines '$DATA/lm.tlf' 1"
}

# --- StatusNotifierItem hosts --------------------------------------------------------------

# The session bus's org.kde.StatusNotifierWatcher, and the items (service or service/path)
# registered with it, one a line.
sni_watcher_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -q 'boolean true'
}
sni_items() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems 2>/dev/null | sed -n 's/^ *string "\(.*\)"$/\1/p'
}
# A StatusNotifierItem host has registered with the watcher.
sni_host_registered() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:IsStatusNotifierHostRegistered 2>/dev/null | grep -q 'boolean true'
}
# The process that owns a bus name.
bus_name_pid() { # name
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '/uint32/ { print $2 }'
}
# The item of this process, as registered with the watcher; empty while there is none.
item_of() { # pid
    local item
    while read -r item; do
        [ -n "$item" ] && [ "$(bus_name_pid "${item%%/*}")" = "$1" ] && { echo "$item"; return; }
    done <<<"$(sni_items)"
}
item_registered() { [ -n "$(item_of "${1:-$PROG}")" ]; } # [pid]
# What a host does on a left click. No reply is awaited: the program answers once the window
# the click opens (a modal one) is closed.
activate_item() { # item
    local service=${1%%/*} path=/StatusNotifierItem
    [ "$service" != "$1" ] && path=/${1#*/}
    dbus-send --session --type=method_call "--dest=$service" "$path" org.kde.StatusNotifierItem.Activate int32:0 int32:0
}
# A StatusNotifierItem host on X11: the watcher, then a tray that shows the items; skipped
# where these Debian packages are missing.
use_sni_host_x11() {
    command -v status-notifier-watcher >/dev/null 2>&1 || skip "needs status-notifier-watcher (haskell-status-notifier-item-utils)"
    command -v gtk-sni-tray-standalone >/dev/null 2>&1 || skip "needs gtk-sni-tray-standalone (haskell-gtk-sni-tray-utils)"
    status-notifier-watcher >"$WORK/watcher.log" 2>&1 &
    track $!
    wait_for sni_watcher_up || { cat "$WORK/watcher.log"; exit 1; }
    gtk-sni-tray-standalone --top >"$WORK/sni-tray.log" 2>&1 &
    track $!
}

# --- Pictures of a bar ----------------------------------------------------------------------

# How many icons a picture of a bar (a binary PPM on stdin) shows: the runs of columns with a
# pixel unlike its row's background (the row's most common colour). For a bar that holds only
# the program's item, each run is one icon of the program.
bar_icons() {
    python3 -c '
import collections, re, sys
data = sys.stdin.buffer.read()
fields, pos = [], 0
while len(fields) < 4:
    m = re.compile(rb"(?:\s|#[^\n]*\n)*(\S+)").match(data, pos)
    fields.append(m.group(1))
    pos = m.end()
w, h = int(fields[1]), int(fields[2])
px = data[pos + 1:]
marked = [False] * w
for y in range(h):
    row = [px[3 * (y * w + x):3 * (y * w + x) + 3] for x in range(w)]
    bg = collections.Counter(row).most_common(1)[0][0]
    for x, p in enumerate(row):
        if sum(abs(a - b) for a, b in zip(p, bg)) > 60:
            marked[x] = True
print(sum(1 for x in range(w) if marked[x] and (x == 0 or not marked[x - 1])))'
}
# The icons in the top 30 rows of the X screen (gtk-sni-tray-standalone --top).
x11_bar_icons() { import -silent -window root -crop 1024x30+0+0 +repage ppm:- 2>/dev/null | bar_icons; }

# --- A headless sway -----------------------------------------------------------------------

# What sway runs at its start (use_sway): each command in a script of its own, as nobody, with
# its pid in $WORK/NAME.pid and $WORK/NAME.log its to write. sway gives it the test's
# environment and its WAYLAND_DISPLAY.
SWAY_EXEC=()
sway_exec() { # name, shell command
    printf '#!/bin/sh\necho $$ >"%s"\n%s\n' "$WORK/$1.pid" "$2" >"$WORK/$1.sh"
    chmod 755 "$WORK/$1.sh"
    : >"$WORK/$1.pid"
    : >"$WORK/$1.log"
    chown nobody:nogroup "$WORK/$1.pid" "$WORK/$1.log"
    SWAY_EXEC+=("exec $WORK/$1.sh")
}
# The pid a command sway started wrote, once it is there.
sway_started() { [ -s "$WORK/$1.pid" ]; } # name
# sway on wlroots' headless back end with software rendering, running SWAY_EXEC. sway refuses
# root, so it runs as nobody (RUNAS, for the commands that talk to it); the program's logs
# ($WORK/out.log, err.log) are nobody's to write. Skipped where sway or Qt's Wayland platform
# is missing.
use_sway() {
    local t
    for t in sway swaymsg; do command -v "$t" >/dev/null 2>&1 || skip "needs $t"; done
    has_qt_wayland || skip "needs Qt's Wayland platform (qt6-wayland)"
    run_as_nobody
    : >"$WORK/out.log"
    : >"$WORK/err.log"
    chown nobody:nogroup "$WORK/out.log" "$WORK/err.log"
    { echo "output HEADLESS-1 resolution 1024x768"; printf '%s\n' "${SWAY_EXEC[@]}"; } >"$WORK/sway.conf"
    "${RUNAS[@]}" env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$WORK/sway.conf" >"$WORK/sway.log" 2>&1 &
    track $!
    if ! poll 'sway_socket >/dev/null'; then
        tail -n 20 "$WORK/sway.log"
        skip "sway does not run here"
    fi
}
# The icons in the top 30 rows of sway's output (waybar at the top), as grim takes them.
sway_bar_icons() {
    local display
    display=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-* 2>/dev/null | grep -v '\.lock$' | head -n1)")
    "${RUNAS[@]}" env WAYLAND_DISPLAY="$display" grim -g "0,0 1024x30" -t ppm - 2>/dev/null | bar_icons
}
sway_socket() { ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n1; }
swaymsg_() { "${RUNAS[@]}" env SWAYSOCK="$(sway_socket)" swaymsg "$@"; }
# The first window in sway's tree whose title begins with this: its kind (con: tiled,
# floating_con: floating) and its process.
sway_window() { # title start
    swaymsg_ -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(n):
    if (n.get("name") or "").startswith(sys.argv[1]) and n.get("pid"):
        print(n["type"], n["pid"])
        sys.exit()
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))' "$1"
}

# --- A tray on X11 -------------------------------------------------------------------------

# trayer's notification area, once it has taken the tray selection.
use_trayer() {
    require trayer
    trayer --edge top --align right --widthtype pixel --width 200 --height 24 >>"$WORK/trayer.log" 2>&1 &
    TRAY=$!
    track "$TRAY"
    poll "xwininfo -name panel >/dev/null 2>&1"
}
# The program's icon is in trayer's tray. trayer now and then ends at once on a display just
# started: it is then started again (the icon moves into a tray that comes later).
tray_icon_shown() {
    kill -0 "$TRAY" 2>/dev/null || use_trayer
    tray_icon_of "$PROG"
}
# The icon of this process is embedded in the tray.
tray_icon_of() { # pid
    local w
    for w in $(xwininfo -root -tree | awk '/\("linjemon" "Linjemon"\)/ && /22x22/ { print $1 }'); do
        [ "$(xdotool getwindowpid "$w" 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}
# A real Esc (XTEST) with the pointer over the window of this title: without a window manager
# the keyboard focus follows the pointer. The window is gone when this returns.
close_with_escape() { # title (exact)
    local w
    w=$(xdotool search --onlyvisible --name "$(title_regex "$1")" 2>/dev/null | head -n1)
    [ -n "$w" ] || { fail "no window '$1' to close"; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$w" | sed 's/^/local /')"
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Escape
    wait_for "! window_mapped '$1'"
}
