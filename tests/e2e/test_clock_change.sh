#!/usr/bin/env bash
# The real tray program in Norway's time zone through the spring clock change of 2024: a
# Session of 30 s from 01:59:42 (the clock goes from 02:00 to 03:00) is split at the change,
# and each line's times give the seconds it lasted. (The autumn change, whose hour comes twice,
# is in the Monitor's unit test.)
. "$(dirname "$0")/lib.sh" "$@"
use_xvfb 800x600
export TZ=Europe/Oslo

# One Session: the window is there from `from` (summer or winter time as given) until 30 s later.
session() { # from, just before the change, just after it, the end (all local times)
    rm -f "$DATA"/lm.t* "$DATA"/lm.i[sx]*
    set_clock "$1"
    start_program
    wait_for program_ready
    begin_session
    set_clock "$2"; tick
    set_clock "$3"; tick
    set_clock "$4"; tick
    close_window
    wait_for "has_lines '$DATA/lm.tlf' 2"
    stop_program
}

write_ini "$DATA/lm.ini"
session "2024-03-31 01:59:42" "2024-03-31 01:59:59" "2024-03-31 03:00:00" "2024-03-31 03:00:12"
check "spring: the Session is split at the change" \
    "$(printf '%s\n' "20240331 015942 020000 120 0,11 0,75 (ALLE)" "20240331 030000 030012 120 0,11 0,75 (ALLE)")" \
    "$(lines "$DATA/lm.tlf")"
check "spring: exit status" 0 "$STATUS"

finish
