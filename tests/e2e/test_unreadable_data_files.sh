#!/usr/bin/env bash
# The real program, run as another user (nobody), on data files it cannot read, in a data
# directory it can write:
#   A. lm.tlf (20 lines) and lm.txx owned by root, mode 600: a Session is recorded, the files
#      stay as they were, the lines are kept in the rescue directory and the user is told,
#      naming lm.tlf; the next start with readable files merges them;
#   B. lm.ini owned by root, mode 000: the program runs on the defaults and lm.ini is left as
#      it was, told once;
#   C. a FIFO as lm.tlf or lm.ini, lm.tlf linked to /dev/zero: neither the tray program nor
#      `report` waits or grows; each names the file;
#   D. [BRUKERE] Antall=2147483647: the tray program starts without growing.
# Acting as another user needs root: skipped otherwise (exit 77).
. "$(dirname "$0")/lib.sh" "$@"
run_as_nobody
use_xvfb 800x600
sum() { md5sum <"$1" | cut -d' ' -f1; }
DAY=2024-06-11
D=20240611

# Twenty lines of May, in their stored order.
write_log() { local i; for i in $(seq 10 29); do crlf "202405$i 100000 100100 60 0,22 0,75 (ALLE)"; done >"$1"; }
reset_dir() {
    rm -rf "$DATA" "$XDG_STATE_HOME"
    mkdir -p "$DATA" "$XDG_STATE_HOME"
    chown nobody:nogroup "$XDG_STATE_HOME"
    write_ini "$DATA/lm.ini"
    chown -R nobody:nogroup "$DATA"
}

# --- A. Unreadable log and pending file.
reset_dir
write_log "$DATA/lm.tlf"
crlf "20240605 090000 090500 60 0,22 0,75 (ALLE)" >"$DATA/lm.txx"
chown root:root "$DATA/lm.tlf" "$DATA/lm.txx"
chmod 600 "$DATA/lm.tlf" "$DATA/lm.txx"
tlf_before=$(sum "$DATA/lm.tlf") txx_before=$(sum "$DATA/lm.txx")
set_clock "$DAY 12:00:00"
start_program
wait_for program_ready
begin_session
set_clock "$DAY 12:00:10"
tick
close_window
wait_for "log_has 'Loggfilen kan ikke skrives ('"
stop_program
check "A: exit status" 0 "$STATUS"
check "A: lm.tlf untouched" "$tlf_before root:root 600" "$(sum "$DATA/lm.tlf") $(stat -c '%U:%G %a' "$DATA/lm.tlf")"
check "A: lm.txx untouched" "$txx_before" "$(sum "$DATA/lm.txx")"
check "A: the user is told, naming lm.tlf" yes "$(grep -q "cannot read $DATA/lm.tlf" "$WORK/err.log" && echo yes || echo no)"
check "A: told once" 1 "$(told "Loggfilen kan ikke skrives (")"
cp "$WORK/err.log" "$WORK/a.err"
rescued=$(cat "$XDG_STATE_HOME"/Linjemon/*/lm.txx 2>/dev/null | tr -d '\r')
check "A: the Session is kept in the rescue directory" "20240611 120000 120010 60 0,22 0,75 (ALLE)" "$rescued"
# With the files readable again, the next start puts every line in the log.
chown nobody:nogroup "$DATA/lm.tlf" "$DATA/lm.txx"
set_clock "$DAY 13:00:00"
start_program
wait_for program_ready
stop_program
check "A: all lines in the log after the next start" 22 "$(lines "$DATA/lm.tlf" | wc -l)"
check "A: the rescued line is in" 1 "$(lines "$DATA/lm.tlf" | grep -c '^20240611 120000 120010 ')"
check "A: the old pending line is in" 1 "$(lines "$DATA/lm.tlf" | grep -c '^20240605 090000 090500 ')"

# --- B. Unreadable lm.ini.
reset_dir
chown root:root "$DATA/lm.ini"
chmod 000 "$DATA/lm.ini"
ini_before=$(sum "$DATA/lm.ini") ini_size=$(stat -c %s "$DATA/lm.ini")
start_program
wait_for program_ready
check "B: running on the defaults" yes "$(alive)"
stop_program
check "B: exit status" 0 "$STATUS"
cp "$WORK/err.log" "$WORK/b.err"
check "B: lm.ini untouched" "$ini_before $ini_size 0" "$(sum "$DATA/lm.ini") $(stat -c '%s %a' "$DATA/lm.ini")"
check "B: told once, naming lm.ini" 1 "$(told "cannot read $DATA/lm.ini")"

# --- C. Files that are no regular files; D. an absurd user count.
RUNAS=()
chown -R root:root "$XDG_RUNTIME_DIR"
for kind in "fifo lm.tlf" "fifo lm.ini" "zero lm.tlf" "users lm.ini"; do
    set -- $kind
    reset_dir
    rm -f "$DATA/$2"
    case $1 in
        fifo) mkfifo "$DATA/$2" ;;
        zero) ln -s /dev/zero "$DATA/$2" ;;
        users) { write_ini /dev/stdout; crlf "" "[BRUKERE]" "Login=2" "Antall=2147483647" "Bruker1=Kari"; } >"$DATA/$2" ;;
    esac
    start_program
    wait_for program_ready
    check "C: $kind: the tray program runs" yes "$(alive)"
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$PROG/status" 2>/dev/null || echo 0)
    check "C: $kind: under 200 MB" yes "$([ "${rss:-0}" -lt 200000 ] && echo yes || echo "no: $rss kB")"
    stop_program
    check "C: $kind: ends on SIGTERM" 0 "$STATUS"
    [ "$1" = users ] && continue
    check "C: $kind: named on stderr" yes "$(grep -q "$DATA/$2" "$WORK/err.log" && echo yes || echo no)"
    LOGS=report run_program report summary --date "$D"
    status=$STATUS
    if [ "$2" = lm.tlf ]; then
        check "C: $kind: report refuses" 1 "$status"
    else
        check "C: $kind: report on the defaults" 0 "$status"
    fi
    check "C: $kind: report names it" yes "$(grep -q "$DATA/$2" "$WORK/report.err" && echo yes || echo no)"
    check "C: $kind: still there" yes "$([ -e "$DATA/$2" ] || [ -L "$DATA/$2" ] && echo yes || echo no)"
done
finish
