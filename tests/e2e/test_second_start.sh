#!/usr/bin/env bash
# A second start on the same data directory hands its request to the running program and ends
# with status 0: plain `linjemon` shows the running program's summary, `--show budget` its
# budget window; without a tray and with one. A start on another data directory is a program of
# its own. Headless, with no window to show, the second start is refused as before.
. "$(dirname "$0")/lib.sh" "$@"
require trayer
use_xvfb
write_ini "$DATA/lm.ini"

CASE="no tray"
start_program
wait_for program_ready || finish
run_program
check "second start: status" "0" "$STATUS"
wait_for 'window_of "$SUMMARY" "$PROG"' && close_with_escape "$SUMMARY"
run_program --show budget
check "--show budget: status" "0" "$STATUS"
wait_for 'window_of Budsjett "$PROG"'
check "still one program on it" "yes" "$(alive)"
FIRST=$PROG
XDG_DATA_HOME="$WORK/data2" start_program
wait_for program_ready && check "another data directory: a program of its own" "yes" "$(alive)"
stop_program
PROG=$FIRST
stop_program
check "exit status" "0" "$STATUS"

CASE="tray"
use_session_bus
use_trayer
start_program
wait_for tray_icon_shown || finish
run_program
check "second start: status" "0" "$STATUS"
wait_for 'window_of "$SUMMARY" "$PROG"'
stop_program

CASE="headless"
unset DISPLAY DBUS_SESSION_BUS_ADDRESS
QPA=""
write_watch_ini "Program1=nosuchprog"
start_program
wait_for program_ready || finish
run_program
check "second start: status" "1" "$STATUS"
check "second start: told why" "1" "$(told "linjemon: already running on $DATA/ (process $PROG)")"
stop_program
finish
