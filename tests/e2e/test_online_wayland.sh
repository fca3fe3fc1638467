#!/usr/bin/env bash
# A Wayland session without X11 (Debian's weston on its headless backend): the program runs on
# Qt's Wayland platform, says once that window titles are not watched, and records a Session of
# a watched program.
set -uo pipefail
BIN=${1:?usage: test_online_wayland.sh path/to/linjemon}
PLATFORMS=$(ls -d /usr/lib/*/qt6/plugins/platforms 2>/dev/null | head -n1)
if ! command -v weston >/dev/null 2>&1 || [ ! -e "$PLATFORMS/libqwayland-generic.so" ]; then
    echo "SKIP: needs weston and qt6-wayland"
    exit 77
fi
source "$(dirname "$0")/online_common.sh"

weston --backend=headless-backend.so --socket=linjemon-test --idle-time=0 >"$WORK/weston.log" 2>&1 &
PIDS+=("$!")
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/linjemon-test" ] && break; sleep 0.1; done
if [ ! -S "$XDG_RUNTIME_DIR/linjemon-test" ]; then
    echo "SKIP: weston does not run here"; cat "$WORK/weston.log"
    exit 77
fi
export WAYLAND_DISPLAY=linjemon-test

WATCHED="lmwl$$"
cp "$(command -v sleep)" "$WORK/$WATCHED"
up() { "$WORK/$WATCHED" 60 & DIALER=$!; PIDS+=("$DIALER"); }
down() { kill "$DIALER" 2>/dev/null; wait "$DIALER" 2>/dev/null; }

write_ini "Program1=$WATCHED"
set_clock "2024-06-11 11:59:59"
start_program
check "Qt's Wayland platform loaded" "yes" "$(grep -q libqwayland /proc/$PROG/maps && echo yes || echo no)"
session "2024-06-11 12:00:00" "2024-06-11 12:01:05" up down
check "session on Wayland" "20240611 120000 120105 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
check "titles not watched, said once" "1" "$(grep -c 'window titles are not watched' "$WORK/err.log")"
check "not headless" "0" "$(grep -c 'runs headless' "$WORK/err.log")"
stop_program
check "exit status" "0" "$STATUS"
finish
