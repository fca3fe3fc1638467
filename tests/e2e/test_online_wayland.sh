#!/usr/bin/env bash
# A Wayland session without X11 (Debian's weston on its headless backend): the program runs on
# Qt's Wayland platform, says once that window titles are not watched, and records a Session of
# a watched program.
. "$(dirname "$0")/lib.sh" "$@"
use_weston

WATCHED="lmwl$$"
cp "$(command -v sleep)" "$WORK/$WATCHED"
up() { "$WORK/$WATCHED" 60 & DIALER=$!; track "$DIALER"; }
down() { kill "$DIALER" 2>/dev/null; wait "$DIALER" 2>/dev/null; }

write_watch_ini "Program1=$WATCHED"
set_clock "2024-06-11 11:59:59"
start_program
wait_for program_ready
check "Qt's Wayland platform loaded" "yes" "$(grep -q libqwayland /proc/$PROG/maps && echo yes || echo no)"
online_session "2024-06-11 12:00:00" "2024-06-11 12:01:05" up down
check "session on Wayland" "20240611 120000 120105 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
check "titles not watched, said once" "1" "$(grep -c 'window titles are not watched' "$WORK/err.log")"
check "not headless" "0" "$(grep -c 'runs headless' "$WORK/err.log")"
stop_program
check "exit status" "0" "$STATUS"
finish
