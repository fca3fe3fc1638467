#!/usr/bin/env bash
# The real tray program under Xvfb: a window whose title is watched appears and disappears,
# and the usage logs must hold exactly the right lines. The clock is set with libfaketime from
# a file the test rewrites, so every tick sees the moment the test chose.
. "$(dirname "$0")/lib.sh" "$@"
use_xvfb
faketime_lib
STARTS=0

write_tray_ini() { # internet on (1/0)
    crlf "[OPPSTART]" "Alt1=$TITLE" "" \
        "[TELE]" "Aktiv=Lokal" "" \
        "[Lokal]" "Start=0,75" "Tid1=0800/1659/60/0,22/1/1/1" "Tid2=1700/0800/120/0,11/1/1/1" "" \
        "[INTERNET]" "Betaler=$1" "Aktiv=Nett" "" \
        "[Nett]" "Fritot=300" "Start=0" "Tid1=0000/2359/60/0,25/0/1/1/1" >"$DATA/lm.ini"
}
start_ready() {
    start_program
    STARTS=$((STARTS + 1))
    wait_for program_ready
}
reset_logs() { rm -f "$DATA"/lm.tlf "$DATA"/lm.isp "$DATA"/lm.txx "$DATA"/lm.ixx "$DATA"/lm.tb "$DATA"/lm.ib; }

# 1. A Session from a window that appears and disappears.
write_tray_ini 0
set_clock "2024-06-11 11:59:59"
start_ready
set_clock "2024-06-11 12:00:00"
begin_session
set_clock "2024-06-11 12:05:30"
tick
close_window
wait_for "has_lines '$DATA/lm.tlf' 1"
check "session line" "20240611 120000 120530 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
check "no internet log" "" "$(lines "$DATA/lm.isp")"
check "no pending file" "no" "$([ -e "$DATA/lm.txx" ] && echo yes || echo no)"

# 2. A second program on the same data directory does not run: it hands its request to the
# first (which shows its summary), says nothing, exits 0 and writes nothing.
before=$(ls -la --time-style=full-iso "$DATA" | md5sum)
LOGS=second run_program
check "second program exits 0" "0" "$STATUS"
check "second program says nothing" "0" "$(cat "$WORK/second.out" "$WORK/second.err" | wc -l)"
check "second program writes nothing" "$before" "$(ls -la --time-style=full-iso "$DATA" | md5sum)"
stop_program
check "exit status after SIGTERM" "0" "$STATUS"

# 3. A band change on the telephone track at 17:00:00; the internet Segment goes on unbroken.
reset_logs
write_tray_ini 1
set_clock "2024-06-11 16:59:58"
start_ready
begin_session
set_clock "2024-06-11 17:00:00"
tick
set_clock "2024-06-11 17:00:30"
tick
close_window
wait_for "has_lines '$DATA/lm.tlf' 2 && has_lines '$DATA/lm.isp' 1"
check "band change splits the telephone line" \
    "$(printf '%s\n' "20240611 165958 170000 60 0,22 0,75 (ALLE)" "20240611 170000 170030 120 0,11 0,75 (ALLE)")" \
    "$(lines "$DATA/lm.tlf")"
check "internet line unbroken" "20240611 165958 170030 60 0,25 0 300 (ALLE)" "$(lines "$DATA/lm.isp")"

# 4. SIGTERM while online commits the open Segments.
reset_logs
set_clock "2024-06-11 14:00:00"
begin_session
set_clock "2024-06-11 14:00:20"
tick
stop_program
check "exit status after SIGTERM online" "0" "$STATUS"
check "telephone line at SIGTERM" "20240611 140000 140020 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
check "internet line at SIGTERM" "20240611 140000 140020 60 0,25 0 300 (ALLE)" "$(lines "$DATA/lm.isp")"
close_window

# 5. SIGKILL in the middle of a Session: the pending records of the last flush (30 s after the
#    Session start) are merged into the logs at the next start.
reset_logs
set_clock "2024-06-11 13:00:00"
start_ready
begin_session
set_clock "2024-06-11 13:00:31"
wait_for "has_lines '$DATA/lm.txx' 1" 60 # the flush, 30 s after the Session start
check "pending telephone line" "20240611 130000 130031 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.txx")"
kill -9 "$PROG"
wait "$PROG" 2>/dev/null
close_window
set_clock "2024-06-11 13:10:00"
start_ready
check "merged after a crash" "20240611 130000 130031 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
check "internet merged after a crash" "20240611 130000 130031 60 0,25 0 300 (ALLE)" "$(lines "$DATA/lm.isp")"
check "pending files gone" "no" "$([ -e "$DATA/lm.txx" ] || [ -e "$DATA/lm.ixx" ] && echo yes || echo no)"
stop_program
check "exit status idle" "0" "$STATUS"
check "no tray said once per start" "$STARTS" "$(cat "$WORK/runs.log" "$WORK/err.log" | grep -c 'no system tray')"

# 7. The clock is set back an hour during a Session, later on by a day (a suspend): each jump
#    ends the Segment at the last tick before it, and the connection goes on in a new one.
reset_logs
write_tray_ini 0
set_clock "2024-06-11 15:00:00"
start_ready
begin_session
set_clock "2024-06-11 15:00:20"
tick
set_clock "2024-06-11 14:00:00"
tick
set_clock "2024-06-11 14:00:10"
tick
set_clock "2024-06-12 14:00:00"
tick
set_clock "2024-06-12 14:00:05"
tick
close_window
wait_for "has_lines '$DATA/lm.tlf' 3"
check "lines around clock jumps" \
    "$(printf '%s\n' "20240611 140000 140010 60 0,22 0,75 (ALLE)" "20240611 150000 150020 60 0,22 0,75 (ALLE)" \
        "20240612 140000 140005 60 0,22 0,75 (ALLE)")" \
    "$(lines "$DATA/lm.tlf")"
stop_program

# 8. A time-sync correction sets the clock back 2 s just after connecting: no jump. The Session
#    stays one Segment with one start cost, whose end waits at 15:00:20 until the clock passes it.
reset_logs
set_clock "2024-06-11 15:00:00"
start_ready
begin_session
set_clock "2024-06-11 15:00:20"
tick
set_clock "2024-06-11 15:00:18"
tick
set_clock "2024-06-11 15:00:40"
tick
close_window
wait_for "has_lines '$DATA/lm.tlf' 1"
check "a 2 s step back keeps one line" "20240611 150000 150040 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
stop_program

# 6. Without an X display the program records headless, by the interfaces of the default route.
SHOWN=$DISPLAY
unset DISPLAY
start_program
export DISPLAY=$SHOWN
check "no display: runs headless" "1" "$(told 'runs headless')"
stop_program

finish
