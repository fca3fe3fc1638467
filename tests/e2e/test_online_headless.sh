#!/usr/bin/env bash
# The tray program with no display at all: a watched program (a copy of `sleep` started under
# the watched name) makes a Session, recorded as with a tray; pending records are merged at the
# start, SIGTERM commits an open Session, the lock keeps out a second program, with only
# window titles set the program records by the interfaces of the default route, and a stderr
# nobody reads any more costs only the text written to it.
. "$(dirname "$0")/lib.sh" "$@"

WATCHED="lmdialer$$"
cp "$(command -v sleep)" "$WORK/$WATCHED"
up() { "$WORK/$WATCHED" 60 & DIALER=$!; track "$DIALER"; }
down() { kill "$DIALER" 2>/dev/null; wait "$DIALER" 2>/dev/null; }

# 1. Only titles set: the program records by the interfaces of the default route, says so once,
#    and leaves lm.ini as it is.
write_watch_ini "Grensesnitt1=" "Maalt=0"
remember "$DATA/lm.ini"
start_program
check "titles only: the default route is told" "1" "$(told 'records while an interface of the default route is up')"
stop_program
check "titles only: lm.ini as it was" "no" "$(file_changed "$DATA/lm.ini" && echo yes || echo no)"

# 2. A pending record of an interrupted Session is merged at the start; a watched program that
#    runs and stops makes one Session.
write_watch_ini "Program2=$WATCHED"
printf '%s\r\n' "20240611 090000 090042 60 0,22 0,75 (ALLE)" >"$DATA/lm.txx"
set_clock "2024-06-11 11:59:59"
start_program
wait_for program_ready
check "says once it runs headless" "1" "$(grep -c 'runs headless' "$WORK/err.log")"
check "merged at the start" "20240611 090000 090042 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
check "pending file gone" "no" "$([ -e "$DATA/lm.txx" ] && echo yes || echo no)"
rm -f "$DATA/lm.tlf"
online_session "2024-06-11 12:00:00" "2024-06-11 12:05:30" up down
check "session of the program" "20240611 120000 120530 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"

# 3. The lock: a second program on the data directory refuses and writes nothing.
before=$(ls -la --time-style=full-iso "$DATA" | md5sum)
LOGS=second run_program
check "second program exits 1" "1" "$STATUS"
check "second program is told why" "1" "$(grep -c 'already running' "$WORK/second.err")"
check "second program writes nothing" "$before" "$(ls -la --time-style=full-iso "$DATA" | md5sum)"

# 4. SIGTERM while the program runs commits the open Session.
rm -f "$DATA/lm.tlf"
set_clock "2024-06-11 14:00:00"
up
tick # the program has seen the program start
set_clock "2024-06-11 14:00:20"
tick
stop_program
down
check "exit status after SIGTERM online" "0" "$STATUS"
check "line at SIGTERM" "20240611 140000 140020 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
check "no window, no tray said" "0" "$(grep -c 'system tray' "$WORK/err.log")"

# 5. stderr a pipe whose reader has gone: the budget warning of the first tick is lost text,
#    and the Session that follows is recorded.
write_watch_ini "Program2=$WATCHED"
crlf "" "[BUDSJETT]" "Telefon=0,5" >>"$DATA/lm.ini"
OLD="20240601 100000 100500 60 1,10 0,75 (ALLE)"
crlf "$OLD" >"$DATA/lm.tlf"
rm -f "$DATA/lm.bud"
set_clock "2024-06-11 15:00:00"
open_stderr
start_program "$STDERR_PIPE"
close_stderr
wait_for '[ -s "$DATA/lm.bud" ]' # the warning is due: told, if only to a closed pipe
open_stderr                       # the ticks are seen again
up
tick
set_clock "2024-06-11 15:00:40"
tick
check "running after a warning to a closed stderr" yes "$(alive)"
stop_program
down
check "exit status with a closed stderr" "0" "$STATUS"
check "the Session after the warning" "$OLD
20240611 150000 150040 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
finish
