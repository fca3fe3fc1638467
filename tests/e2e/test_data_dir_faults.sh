#!/usr/bin/env bash
# The real tray program under Xvfb with a data directory that cannot be written for a while:
#   A. a small file system that fills up during a Session: the program keeps running and
#      recording, tells the user once, and when space is freed writes the lines it held;
#      the log then holds every Segment of the Session once, one after the other;
#   B. a read-only data directory from the start: the program starts all the same, records
#      a Session, tells the user, and writes the held lines once the directory is writable
#      again; it takes its lock then; a second program on the directory does not start;
#   C. a read-only data directory until the end: the lines that could not be written are
#      kept whole in a rescue directory outside it (stderr names the files), nothing is left
#      half written, and the next start merges them into the logs.
# The data directory is a tmpfs mounted for the test; where mounting is not permitted (not
# root, no tmpfs) the test is skipped (exit 77). Everything is unmounted on exit.
# DATA_DIR_FAULTS_FLUSH=1 keeps the file system of A full over the 30-second flush of the
# pending files as well (a minute longer).
. "$(dirname "$0")/lib.sh" "$@"
E2E_WAIT=${DATA_DIR_FAULTS_WAIT:-60}
need_root "mounting a small file system"
[ -x "$BIN" ] || { echo "FAIL: $BIN is not a program"; exit 1; }

MOUNTS+=("$DATA")
if ! mount -t tmpfs -o size=64k,mode=0755 tmpfs "$DATA" 2>"$WORK/mount.err"; then
    skip "a tmpfs cannot be mounted here: $(cat "$WORK/mount.err")"
fi
if ! mount -o remount,ro "$DATA" 2>"$WORK/mount.err" || ! mount -o remount,rw "$DATA" 2>>"$WORK/mount.err"; then
    skip "the tmpfs cannot be remounted read-only: $(cat "$WORK/mount.err")"
fi

use_xvfb 800x600
faketime_lib
export TZ=UTC
TITLE="Oppringt nettverk - fulldisk"
FAILED_TEXT="linjemon: Loggfilen kan ikke skrives ("
RECOVERED_TEXT="linjemon: Loggfilen skrives igjen som normalt."

# Each Session starts at 16:59 and, once the test is ready for it, the clock jumps to three
# seconds before the band change at 17:00:00, however long the start took.
near_band_change() { set_faked_time "$DAY 16:59:57"; }
hms() { date -u -d "@$1" +%H%M%S; }

write_data() { # day, telephone lines: lm.ini and logs with lines of the day before
    printf '%s\r\n' \
        "[OPPSTART]" "Alt1=$TITLE" "" \
        "[TELE]" "Aktiv=Lokal" "" \
        "[Lokal]" "Start=0,75" "Tid1=1700/1700/60/0,22/1/1/1" "Tid2=1701/1701/120/0,11/1/1/1" "" \
        "[INTERNET]" "Betaler=1" "Aktiv=Nett" "" \
        "[Nett]" "Fritot=5" "Start=0" "Tid1=1700/1700/60/0,25/0/1/1/1" >"$DATA/lm.ini"
    local before i
    before=$(date -u -d "$1 - 1 day" +%Y%m%d)
    : >"$DATA/lm.tlf"
    for i in $(seq 10 $((9 + $2))); do printf '%s %s0000 %s0500 60 0,22 0,75 (ALLE)\r\n' "$before" "$i" "$i" >>"$DATA/lm.tlf"; done
    for i in 10 11 12; do printf '%s %s0000 %s0500 60 0,25 0 5 (ALLE)\r\n' "$before" "$i" "$i" >>"$DATA/lm.isp"; done
    cp "$DATA/lm.tlf" "$WORK/old.tlf"
    cp "$DATA/lm.isp" "$WORK/old.isp"
}
fresh_mount() {
    while mountpoint -q "$DATA"; do umount "$DATA" || return 1; done
    mount -t tmpfs -o size=64k,mode=0755 tmpfs "$DATA"
}
# The lines of one Session from `start` to `end` (HHMMSS) split at `split`: band 0 before,
# the one-minute band after.
session_lines() { # day start split end ext
    if [ "$5" = tlf ]; then
        printf '%s\n' "$1 $2 $3 0 0 0 (ALLE)" "$1 $3 $4 60 0,22 0,75 (ALLE)"
    else
        printf '%s\n' "$1 $2 $3 0 0 0 0 (ALLE)" "$1 $3 $4 60 0,25 0 5 (ALLE)"
    fi
}
# The split comes at the first tick in the band from 17:00:00; a tick may come a moment late.
check_split() { # lines
    local split
    split=$(head -n1 <<<"$1" | cut -d' ' -f3)
    check "the band change splits at 17:00:00 (or the tick just after)" yes \
        "$([[ "$split" > 165959 && "$split" < 170003 ]] && echo yes || echo "no: $split")"
}
# Checks that the log is the old lines and the Session's; the Session start and end are read
# from the new lines and must lie in the ranges given.
check_session_log() { # ext day start-low start-high end-low end-high
    local ext=$1 d=$2 new first start end
    new=$(LC_ALL=C comm -13 <(LC_ALL=C sort "$WORK/old.$ext" | tr -d '\r') <(lines "$DATA/lm.$ext" | LC_ALL=C sort))
    check "lm.$ext keeps its old lines" "" "$(LC_ALL=C comm -23 <(tr -d '\r' <"$WORK/old.$ext" | LC_ALL=C sort) <(lines "$DATA/lm.$ext" | LC_ALL=C sort))"
    first=$(head -n1 <<<"$new")
    start=$(cut -d' ' -f2 <<<"$first")
    end=$(tail -n1 <<<"$new" | cut -d' ' -f3)
    check "lm.$ext holds the Session's lines" "$(session_lines "$d" "$start" "$(head -n1 <<<"$new" | cut -d' ' -f3)" "$end" "$ext")" "$new"
    check_split "$new"
    check "lm.$ext: the Session starts when its window was seen ($3..$4)" yes \
        "$([[ "$start" > "$3" || "$start" == "$3" ]] && [[ "$start" < "$4" || "$start" == "$4" ]] && echo yes || echo "no: $start")"
    check "lm.$ext: the Session ends when its window went ($5..$6)" yes \
        "$([[ "$end" > "$5" || "$end" == "$5" ]] && [[ "$end" < "$6" || "$end" == "$6" ]] && echo yes || echo "no: $end")"
    check "lm.$ext ends every line in CR LF" "$(wc -l <"$DATA/lm.$ext")" "$(grep -c $'\r$' "$DATA/lm.$ext")"
}
leftovers() { # files of the data directory other than those named
    local f out=""
    for f in "$DATA"/* "$DATA"/.[!.]*; do
        [ -e "$f" ] || continue
        case " $* " in *" ${f##*/} "*) ;; *) out+="${f##*/} " ;; esac
    done
    echo "$out"
}

# --- A. The file system fills up during a Session and is freed again.
CASE="full"
DAY=1997-03-04
D=${DAY//-/}
write_data "$DAY" 12 # more than 10 lines: the start writes a backup of lm.tlf
set_faked_time "$DAY 16:59:00"
open_window
low=$(hms $(($(faked_now) - 1)))
start_program
wait_for choice_shown
high=$(hms "$(faked_now)")
session_real=$(date +%s)
check "no write trouble at the start" "" "$(grep -F "linjemon:" "$WORK/err.log" | grep -v 'no system tray')"
# Fill the file system: no log can be rewritten now.
dd if=/dev/zero of="$DATA/filler" bs=1k 2>/dev/null
check "the file system is full" "no" "$(echo x 2>/dev/null >"$DATA/probe" && echo yes || echo no)"
rm -f "$DATA/probe"
near_band_change
# The band change at 17:00:00 cannot be written.
wait_for 'log_has "$FAILED_TEXT"'
check "the failure names the cause" "1" "$(grep -F "$FAILED_TEXT" "$WORK/err.log" | grep -c 'No space left on device')"
wait_for "faked_reached $(date -u -d "$DAY 17:00:04" +%s)"
check "running while the disk is full" yes "$(alive)"
check "nothing written while full" "$(cat "$WORK/old.tlf")" "$(cat "$DATA/lm.tlf")"
if [ "${DATA_DIR_FAULTS_FLUSH:-0}" = 1 ]; then
    # The flush 30 s into the Session fails too: no pending file, no new notice.
    wait_for '[ "$(date +%s)" -ge $((session_real + 33)) ]'
    check "running after a failed flush" yes "$(alive)"
    check "no pending file from the failed flush" "no" "$([ -e "$DATA/lm.txx" ] && echo yes || echo no)"
    check "no half-written file from the failed flush" "filler lm.ini lm.isp lm.lock lm.tb lm.tlf" "$(ls -A "$DATA" | tr '\n' ' ' | sed 's/ $//')"
    E2E_WAIT=$((E2E_WAIT + 30)) # the recovery is told at the next flush
fi
rm -f "$DATA/filler"
wait_for 'log_has "$RECOVERED_TEXT"'
E2E_WAIT=${DATA_DIR_FAULTS_WAIT:-60}
check "the held line is in at once" "1" "$(($(wc -l <"$DATA/lm.tlf") - $(wc -l <"$WORK/old.tlf")))"
check "the open Segment is pending again" "1" "$(lines "$DATA/lm.txx" | wc -l)"
wait_for "faked_reached $(date -u -d "$DAY 17:00:10" +%s)"
close_low=$(hms "$(faked_now)")
close_window
wait_for '[ ! -e "$DATA/lm.txx" ] && [ ! -e "$DATA/lm.ixx" ]'
close_high=$(hms "$(faked_now)")
stop_program
check "exit status after SIGTERM" "0" "$STATUS"
check_session_log tlf "$D" "$low" "$high" "$close_low" "$close_high"
check_session_log isp "$D" "$low" "$high" "$close_low" "$close_high"
check "failure told once" "1" "$(told "$FAILED_TEXT")"
check "recovery told once" "1" "$(told "$RECOVERED_TEXT")"
check "no half-written file left" "" "$(leftovers lm.ini lm.tlf lm.isp lm.tb lm.ib lm.vol)"
check "nothing printed as unwritten" "0" "$(told "could not be written")"

# --- B. Read-only from the start; writable again before the end.
CASE="read-only, then writable"
fresh_mount || { echo "FAIL: cannot mount again"; exit 1; }
DAY=1997-03-05
D=${DAY//-/}
write_data "$DAY" 8
mount -o remount,ro "$DATA"
set_faked_time "$DAY 16:59:00"
open_window
low=$(hms $(($(faked_now) - 1)))
start_program
wait_for choice_shown
high=$(hms "$(faked_now)")
check "the start tells that the directory cannot be written" "1" "$(grep -c "cannot be written (Read-only file system)" "$WORK/err.log")"
check "no lock on a read-only directory" "no" "$([ -e "$DATA/lm.lock" ] && echo yes || echo no)"
# A second start does not run: it hands its request to the first and exits.
LOGS=second run_program
check "a second program on the read-only directory hands over and exits 0" "0" "$STATUS"
check "the first program runs on" "yes" "$(alive)"
near_band_change
wait_for 'log_has "$FAILED_TEXT"'
wait_for "faked_reached $(date -u -d "$DAY 17:00:04" +%s)"
close_low=$(hms "$(faked_now)")
close_window
tick # a tick must see the window gone; nothing else shows it on a read-only directory
check "running after the Session on a read-only directory" yes "$(alive)"
mount -o remount,rw "$DATA"
wait_for 'log_has "$RECOVERED_TEXT"'
close_high=$(hms "$(faked_now)")
wait_for '[ -e "$DATA/lm.lock" ]'
stop_program
check "exit status after SIGTERM" "0" "$STATUS"
check_session_log tlf "$D" "$low" "$high" "$close_low" "$close_high"
check_session_log isp "$D" "$low" "$high" "$close_low" "$close_high"
check "failure told once" "1" "$(told "$FAILED_TEXT")"
check "recovery told once" "1" "$(told "$RECOVERED_TEXT")"
check "nothing printed as unwritten" "0" "$(told "could not be written (")"
check "no file left but the logs, volume and settings" "" "$(leftovers lm.ini lm.tlf lm.isp lm.vol)"

# --- C. Read-only until the program ends.
CASE="read-only to the end"
mount -o remount,rw "$DATA"
fresh_mount || { echo "FAIL: cannot mount again"; exit 1; }
DAY=1997-03-06
D=${DAY//-/}
write_data "$DAY" 8
mount -o remount,ro "$DATA"
set_faked_time "$DAY 16:59:00"
open_window
low=$(hms $(($(faked_now) - 1)))
start_program
wait_for choice_shown
high=$(hms "$(faked_now)")
near_band_change
wait_for 'log_has "$FAILED_TEXT"'
wait_for "faked_reached $(date -u -d "$DAY 17:00:03" +%s)"
end_low=$(hms "$(faked_now)")
stop_program
end_high=$(hms "$(faked_now)")
check "exit status after SIGTERM" "0" "$STATUS"
close_window
# The lines of the Session went to the rescue directory outside the data directory, whole,
# and stderr names its files; nothing is told as unwritten.
RESCUE=$(ls -d "$XDG_STATE_HOME"/Linjemon/*/ 2>/dev/null | head -n1)
check "one rescue directory" "1" "$(ls -d "$XDG_STATE_HOME"/Linjemon/*/ 2>/dev/null | wc -l)"
check "nothing printed as unwritten" "0" "$(told "could not be written (")"
check "the rescue files are named on stderr" "2" "$(told "its records are kept in $RESCUE")"
tele=$(lines "${RESCUE}lm.txx")
net=$(lines "${RESCUE}lm.ixx")
check "the Session's volume kept with its lines" "yes" "$([ -s "${RESCUE}lm.vxx" ] && echo yes)"
start=$(head -n1 <<<"$tele" | cut -d' ' -f2)
end=$(tail -n1 <<<"$tele" | cut -d' ' -f3)
split=$(head -n1 <<<"$tele" | cut -d' ' -f3)
check "telephone lines kept" "$(session_lines "$D" "$start" "$split" "$end" tlf)" "$tele"
check "internet lines kept" "$(session_lines "$D" "$start" "$split" "$end" isp)" "$net"
check_split "$tele"
check "kept Session from its start ($low..$high)" yes \
    "$([[ ! "$start" < "$low" ]] && [[ ! "$start" > "$high" ]] && echo yes || echo "no: $start")"
check "kept Session up to the end ($end_low..$end_high)" yes \
    "$([[ ! "$end" < "$end_low" ]] && [[ ! "$end" > "$end_high" ]] && echo yes || echo "no: $end")"
mount -o remount,rw "$DATA"
check "lm.tlf unchanged" "$(cat "$WORK/old.tlf")" "$(cat "$DATA/lm.tlf")"
check "lm.isp unchanged" "$(cat "$WORK/old.isp")" "$(cat "$DATA/lm.isp")"
check "no file left but the logs and settings" "" "$(leftovers lm.ini lm.tlf lm.isp)"
# The next start, with the directory writable, merges the kept lines into the logs and empties
# the rescue directory.
cp "${RESCUE}lm.vxx" "$WORK/rescued.vxx"
set_faked_time "$DAY 18:00:00"
start_program
rescue_empty() { [ -z "$(ls -A "$RESCUE" 2>/dev/null)" ]; }
wait_for rescue_empty
stop_program
check "exit status of the next start" "0" "$STATUS"
check "lm.tlf: old lines and the kept ones" "$( (tr -d '\r' <"$WORK/old.tlf"; echo "$tele") | LC_ALL=C sort)" "$(lines "$DATA/lm.tlf" | LC_ALL=C sort)"
check "lm.isp: old lines and the kept ones" "$( (tr -d '\r' <"$WORK/old.isp"; echo "$net") | LC_ALL=C sort)" "$(lines "$DATA/lm.isp" | LC_ALL=C sort)"
check "the merge is told on stderr" "1" "$(told "record(s) kept in $RESCUE")"
check "the kept volume is in lm.vol" "$(lines "$WORK/rescued.vxx")" "$(lines "$DATA/lm.vol")"
check "no file left but the logs, backups, volume and settings" "" "$(leftovers lm.ini lm.tlf lm.isp lm.tb lm.ib lm.vol)"
finish
