#!/usr/bin/env bash
# The real tray program and its lock on the data directory (a kernel lock on lm.lock):
#   A. killed (-9), then the data directory becomes read-only (a read-only bind mount): the
#      next start takes the lock over and runs; a second program is still kept out;
#   B. the same on a full file system (a small tmpfs filled up);
#   C. lm.lock empty, garbage, naming another host or a process long gone: no matter, the
#      program starts; a directory or a symbolic link named lm.lock: exit 1, naming the file
#      and the reason;
#   D. temporary files a killed write left behind go once the lock is held; a file of the same
#      look that is not one of the program's stays.
# Mounting needs root: skipped otherwise (exit 77).
. "$(dirname "$0")/lib.sh" "$@"
need_root mounting
use_xvfb 800x600
set_clock "2024-06-11 12:00:00"
running() { # description: the program started and still runs, and said nothing of another
    wait_for program_ready
    check "$1: runs" yes "$(alive)"
    check "$1: not refused" 0 "$(told "already running")"
}

# --- A. Killed, then read-only.
write_ini "$DATA/lm.ini"
start_program
running "first start"
kill_program
check "A: the lock file stays after the kill" yes "$([ -f "$DATA/lm.lock" ] && echo yes || echo no)"
if ! mount --bind "$DATA" "$DATA" 2>"$WORK/mount.err" || ! mount -o remount,bind,ro "$DATA" 2>>"$WORK/mount.err"; then
    skip "a read-only bind mount cannot be made here: $(cat "$WORK/mount.err")"
fi
MOUNTS+=("$DATA")
start_program
running "A: read-only after a kill"
FIRST=$PROG
PROG="" run_program
# A second start does not run: it hands its request to the first, which shows its summary.
check "A: a second program is kept out (it hands over and exits)" 0 "$STATUS"
check "A: ... and the first runs on" yes "$(kill -0 "$FIRST" 2>/dev/null && echo yes || echo no)"
PROG=$FIRST
kill_program
umount "$DATA"

# --- B. Killed, then full.
mount -t tmpfs -o size=64k,mode=0755 tmpfs "$DATA"
write_ini "$DATA/lm.ini"
start_program
wait_for program_ready
kill_program
dd if=/dev/zero of="$DATA/filler" bs=4k 2>/dev/null
start_program
running "B: full after a kill"
kill_program
umount "$DATA"

# --- C. Damaged or foreign lock files.
rm -rf "${DATA:?}"/* "$DATA"/.[!.]*
write_ini "$DATA/lm.ini"
for content in "" "garbage \001\377" "4711\nelsewhere.example\nLinjemon\n" "2147483646\n"; do
    printf "$content" >"$DATA/lm.lock"
    start_program
    running "C: lm.lock holding '$content'"
    stop_program
done
rm -f "$DATA/lm.lock"
mkdir "$DATA/lm.lock"
run_program
check "C: lm.lock a directory: exit 1" 1 "$STATUS"
check "C: ... naming it" 1 "$(told "$DATA/lm.lock is a directory")"
rmdir "$DATA/lm.lock"
ln -s "$WORK/elsewhere" "$DATA/lm.lock"
run_program
check "C: lm.lock a symbolic link: exit 1" 1 "$STATUS"
check "C: ... naming it" 1 "$(told "$DATA/lm.lock is a symbolic link")"
check "C: ... not followed" no "$([ -e "$WORK/elsewhere" ] && echo yes || echo no)"
rm -f "$DATA/lm.lock"

# --- D. Leftovers of a killed write.
head -c 2800000 /dev/zero >"$DATA/.lm.tlf.f23084b5.tmp"
: >"$DATA/.lm.ini.0000abcd.tmp"
: >"$DATA/.notes.f23084b5.tmp"
start_program
running "D: with leftovers"
stop_program
check "D: the program's leftovers are gone, the other file stays" ".notes.f23084b5.tmp" "$(cd "$DATA" && ls -A | grep tmp)"
check "D: named on stderr" 2 "$(told "left by an interrupted write")"
finish
