#!/usr/bin/env bash
# Crash loop: the real tray program under Xvfb is killed with SIGKILL at random moments while a
# watched window comes and goes and the clock crosses a band change every minute, and started
# again each time. After every kill and every restart:
#   - every usage log line parses (7 fields in lm.tlf, 8 in lm.isp, date and times in digits,
#     end not before start), every line ends in CR LF, the log is in order, no line and no
#     Segment (date and start) is there twice;
#   - every line a log held at any earlier moment is still there;
#   - the pending files hold at most one line, and after the start-up merge they are gone and
#     the Segment each held is in its log, ending no earlier than the pending line did;
#   - a Session open at the kill lost at most the time since the last flush of the pending
#     files (30 s) plus tick slack: the kill moment minus the later of the Session's start and
#     the end of its latest telephone line is at most CRASH_LOOP_LOST_LIMIT (32) seconds;
#     a Session whose window closed well before the kill lost nothing.
#
# The clock runs at real speed with an offset (libfaketime, relative offset in the timestamp
# file; monotonic time is not faked, so Qt's timers and the 30-second flush run in real time and
# 30 real seconds are 30 faked seconds). Each run starts between 16:59:00 and 17:03:30 on a day
# of its own, where every minute is a band of its own.
#
# The program is ready when it shows the user-choice window: that happens at the first tick of
# a Session, after the start-up merge. The script waits on that (and on the window going away
# again before the watched window reappears) instead of sleeping a fixed time.
#
# Environment: CRASH_LOOP_ITERATIONS (runs, each ending in a kill; default 5),
# CRASH_LOOP_SEED (default 4711), CRASH_LOOP_MAX_RUN (longest run with a window that comes
# and goes, in seconds; default 20), CRASH_LOOP_LOST_LIMIT (default 32),
# CRASH_LOOP_WAIT (seconds to wait for a condition; default 60), CRASH_LOOP_KEEP=1 keeps the
# work directory, CRASH_LOOP_VERBOSE=1 tells every Session checked.
# Long run: CRASH_LOOP_ITERATIONS=120 CRASH_LOOP_MAX_RUN=30 nice bash tests/e2e/test_crash_loop.sh build/linjemon
. "$(dirname "$0")/lib.sh" "$@"
ITERATIONS=${CRASH_LOOP_ITERATIONS:-5}
SEED=${CRASH_LOOP_SEED:-4711}
MAX_RUN=${CRASH_LOOP_MAX_RUN:-20}
LOST_LIMIT=${CRASH_LOOP_LOST_LIMIT:-32}
E2E_WAIT=${CRASH_LOOP_WAIT:-60}
[ "${CRASH_LOOP_KEEP:-0}" = 1 ] && E2E_KEEP_WORK=always
[ -x "$BIN" ] || { echo "FAIL: $BIN is not a program"; exit 1; }
use_xvfb 800x600
faketime_lib
export TZ=UTC
mkdir -p "$WORK/snap"
TITLE="Oppringt nettverk - krasjtest"

# One band per minute from 17:00 to 17:03, band 0 around them; the internet track has one
# band from 17:01 to 17:02. No users: the user-choice window closes by itself after 3 s.
printf '%s\r\n' \
    "[OPPSTART]" "Alt1=$TITLE" "" \
    "[TELE]" "Aktiv=Lokal" "" \
    "[Lokal]" "Start=0,75" "Tid1=1700/1700/60/0,22/1/1/1" "Tid2=1701/1701/120/0,11/1/1/1" \
    "Tid3=1702/1702/30/0,3/1/1/1" "Tid4=1703/1703/10/0,05/1/1/1" "" \
    "[INTERNET]" "Betaler=1" "Aktiv=Nett" "" \
    "[Nett]" "Fritot=5" "Start=0" "Tid1=1701/1702/60/0,25/0/1/1/1" >"$DATA/lm.ini"

kills=0 open_at_kill=0 max_lost=0 sessions_checked=0 early_kills=0
ITER=0
DAY="" DAY_EPOCH=0
sod() { echo $(($1 - DAY_EPOCH)); } # faked epoch -> seconds of the run's day
choice_gone() { ! choice_shown; }

# Sessions of the runs since the last completed start: their lines are checked once a start
# has merged the pending records. Each Session: "day low start close kill" in seconds of its
# day (low: no line of the Session starts earlier; start: the Session had begun by then;
# close: the moment its window went, or -1 while open; kill: the kill that ended its program,
# or -1 while it runs).
SESSIONS=()
session_begin() { # low-epoch: wait for the user-choice window, note the Session
    wait_for choice_shown || return 1
    SESSIONS+=("$DAY $(sod "$1") $(sod "$(faked_now)") -1 -1")
}
session_close() { # close-epoch
    local last=$((${#SESSIONS[@]} - 1))
    [ "$last" -ge 0 ] || return 0
    local d low start close kill
    read -r d low start close kill <<<"${SESSIONS[$last]}"
    [ "$close" = -1 ] && SESSIONS[$last]="$d $low $start $(sod "$1") $kill"
}
sessions_killed() { # the program was killed at KILL_SOD
    local i d low start close kill
    for i in "${!SESSIONS[@]}"; do
        read -r d low start close kill <<<"${SESSIONS[$i]}"
        [ "$kill" = -1 ] || continue
        [ "$close" = -1 ] && close=$KILL_SOD && open_at_kill=$((open_at_kill + 1))
        SESSIONS[$i]="$d $low $start $close $KILL_SOD"
    done
}

AWK_LOG='
function secs(t) { return substr(t, 1, 2) * 3600 + substr(t, 3, 2) * 60 + substr(t, 5, 2) }
{
    if (substr($0, length($0)) != "\r") { print FILENAME ": line " NR " does not end in CR LF"; next }
    line = substr($0, 1, length($0) - 1)
    n = split(line, f, " ")
    if (n != nf || line ~ /  / || line ~ /^ / || line ~ / $/) { print FILENAME ": line " NR " has " n " fields: " line; next }
    if (f[1] !~ /^(19|20)[0-9][0-9](0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])$/) print FILENAME ": bad date: " line
    if (f[2] !~ /^([01][0-9]|2[0-3])[0-5][0-9][0-5][0-9]$/ || f[3] !~ /^([01][0-9]|2[0-3])[0-5][0-9][0-5][0-9]$/)
        print FILENAME ": bad time: " line
    else if (secs(f[3]) < secs(f[2])) print FILENAME ": ends before it starts: " line
    if (f[4] !~ /^[0-9]+$/) print FILENAME ": bad tick: " line
    if (f[5] !~ /^[0-9]+(,[0-9]*)?$/) print FILENAME ": bad price: " line
    head = f[1] " " f[2]
    if (head in seen) print FILENAME ": Segment " head " twice: " line
    seen[head] = 1
    if (NR > 1 && !(prev < line)) print FILENAME ": out of order or twice at line " NR ": " line
    prev = line
}'

# check_logs DIR: the logs and pending files in DIR (the data directory or a snapshot of it).
check_logs() {
    local dir=$1 f nf problems
    for f in lm.tlf lm.isp lm.txx lm.ixx; do
        [ -f "$dir/$f" ] || continue
        case $f in lm.tlf | lm.txx) nf=7 ;; *) nf=8 ;; esac
        problems=$(LC_ALL=C awk -v nf="$nf" "$AWK_LOG" "$dir/$f")
        check_that "$f parses, is in order and holds each line once${problems:+:$'\n'$problems}" [ -z "$problems" ]
        case $f in lm.txx | lm.ixx)
            check_that "$f holds at most one line" [ "$(wc -l <"$dir/$f")" -le 1 ] ;;
        esac
    done
}

# All lines any log ever held; each must stay.
: >"$WORK/known.tlf"
: >"$WORK/known.isp"
check_kept() { # DIR
    local ext missing
    for ext in tlf isp; do
        [ -f "$1/lm.$ext" ] && tr -d '\r' <"$1/lm.$ext" | LC_ALL=C sort -u -o "$WORK/now.$ext" - || : >"$WORK/now.$ext"
        missing=$(LC_ALL=C comm -23 "$WORK/known.$ext" "$WORK/now.$ext")
        check_that "lm.$ext keeps every line it held before${missing:+; lost:$'\n'$missing}" [ -z "$missing" ]
        LC_ALL=C sort -u -o "$WORK/known.$ext" "$WORK/known.$ext" "$WORK/now.$ext"
    done
}

# After a start: the pending lines of the kill are merged, nothing pending is left.
check_merged() {
    local ext pend line covered
    for ext in tlf isp; do
        [ "$ext" = tlf ] && pend=txx || pend=ixx
        check_that "lm.$pend is gone after the start-up merge" [ ! -e "$DATA/lm.$pend" ]
        [ -f "$WORK/snap/lm.$pend" ] || continue
        line=$(tr -d '\r\n' <"$WORK/snap/lm.$pend")
        [ -n "$line" ] || continue
        # The log holds the same Segment (date, start, tariff, user) ending no earlier.
        covered=$(tr -d '\r' <"$DATA/lm.$ext" | LC_ALL=C awk -v p="$line" '
            BEGIN { n = split(p, q, " "); tail = ""; for (i = 4; i <= n; i++) tail = tail " " q[i] }
            { m = split($0, f, " "); t = ""; for (i = 4; i <= m; i++) t = t " " f[i]
              if (f[1] == q[1] && f[2] == q[2] && t == tail && f[3] >= q[3]) found = 1 }
            END { print found ? "yes" : "no" }')
        check_that "the pending line of the kill is in lm.$ext after the start: $line" [ "$covered" = yes ]
    done
}

# After a start: the Sessions of the runs before it lost at most what the flush allows.
check_sessions() {
    local s d low start close kill end lost limit
    for s in "${SESSIONS[@]}"; do
        read -r d low start close kill <<<"$s"
        # The latest end of a telephone line of the Session (its lines start at low or later).
        end=$(tr -d '\r' 2>/dev/null <"$DATA/lm.tlf" | LC_ALL=C awk -v d="$d" -v low="$low" -v high="$close" '
            function secs(t) { return substr(t, 1, 2) * 3600 + substr(t, 3, 2) * 60 + substr(t, 5, 2) }
            BEGIN { e = -1 }
            $1 == d && secs($2) >= low && secs($2) <= high && secs($3) > e { e = secs($3) }
            END { print e }')
        [ "$end" -gt "$start" ] || end=$start
        lost=$((close - end))
        # A window closed 3 s or more before the kill: the Session ended at a tick and was
        # committed whole. Otherwise the time since the last flush may be lost.
        limit=$LOST_LIMIT
        if [ $((kill - close)) -ge 3 ]; then
            limit=2
        elif [ "$lost" -gt "$max_lost" ]; then
            max_lost=$lost
        fi
        sessions_checked=$((sessions_checked + 1))
        [ "${CRASH_LOOP_VERBOSE:-0}" = 1 ] && echo "Session $d $(date -u -d "@$start" +%T)-$(date -u -d "@$close" +%T)," \
            "kill $(date -u -d "@$kill" +%T), last line end $(date -u -d "@$end" +%T): lost ${lost}s"
        check_that "Session of $d from $(date -u -d "@$start" +%T) lost ${lost}s up to $(date -u -d "@$close" +%T) (at most ${limit}s)" \
            [ "$lost" -le "$limit" ]
    done
    SESSIONS=()
}

# SIGKILL: stop the program first so the files are looked at as the kill leaves them.
KILL_SOD=0
kill_and_snapshot() {
    kill -STOP "$PROG"
    KILL_SOD=$(sod "$(faked_now)")
    rm -f "$WORK/snap/"*
    for f in lm.tlf lm.isp lm.txx lm.ixx; do [ -f "$DATA/$f" ] && cp "$DATA/$f" "$WORK/snap/"; done
    kill -9 "$PROG"
    wait "$PROG" 2>/dev/null
    PROG=""
    kills=$((kills + 1))
    sessions_killed
    check_logs "$WORK/snap"
    check_kept "$WORK/snap"
}

# A start after a kill: wait until the program is in a Session (merge done), then check.
start_and_check() { # window open at start (1/0)
    local low
    if [ "$1" = 1 ]; then
        low=$(($(faked_now) - 1))
        start_program
        [ -n "$WIN" ] || open_window
    else
        [ -n "$WIN" ] && close_window
        launch_program
        # Time is the scenario: the window comes at a random moment of the start.
        sleep "$((1 + RANDOM % 3)).$((RANDOM % 10))"
        low=$(($(faked_now) - 1))
        open_window
    fi
    session_begin "$low" || return 1
    check_logs "$DATA"
    check_kept "$DATA"
    check_merged
    # The Sessions before the kill, less the one just begun.
    local current=${SESSIONS[${#SESSIONS[@]} - 1]}
    unset 'SESSIONS[${#SESSIONS[@]}-1]'
    check_sessions
    SESSIONS=("$current")
}

RANDOM=$SEED
for ITER in $(seq 1 "$ITERATIONS"); do
    CASE="run $ITER"
    DAY=$(date -u -d "1996-09-01 + $ITER days" +%Y%m%d)
    DAY_EPOCH=$(date -u -d "$DAY" +%s)
    set_faked_time "$(date -u -d "@$((DAY_EPOCH + 16 * 3600 + 59 * 60 + RANDOM % 270))" '+%F %T')"
    if [ $((ITER % 5)) -eq 4 ] || { [ $((RANDOM % 10)) -eq 0 ] && [ "$ITER" -gt 1 ]; }; then
        # A kill during the start, perhaps in the middle of the merge.
        [ $((RANDOM % 2)) -eq 0 ] && [ -z "$WIN" ] && open_window
        launch_program
        sleep "$((RANDOM % 2)).$((RANDOM % 10))" # time is the scenario: a kill at a random moment
        kill_and_snapshot
        early_kills=$((early_kills + 1))
        continue
    fi
    if [ $((ITER % 4)) -eq 2 ]; then
        # A long Session: open from the start, killed between 32 and 50 s on, after a flush.
        if start_and_check 1; then sleep $((32 + RANDOM % 19)).$((RANDOM % 10)); fi # time is the scenario
    else
        # The window comes and goes every 3 to 8 s; the kill comes at a random moment.
        start_and_check $((RANDOM % 4 != 0)) && run_end=$(($(date +%s) + 1 + RANDOM % MAX_RUN)) || run_end=0
        while [ "$run_end" -gt 0 ]; do
            step=$((3 + RANDOM % 6))
            left=$((run_end - $(date +%s)))
            # Time is the scenario: the run lasts its time, the window comes and goes by steps.
            [ "$left" -gt "$step" ] || { [ "$left" -gt 0 ] && sleep "$left"; break; }
            sleep "$step"
            if [ -n "$WIN" ]; then
                session_close "$(faked_now)"
                close_window
            else
                wait_for choice_gone || break
                low=$(($(faked_now) - 1))
                open_window
                session_begin "$low" || break
            fi
        done
        sleep "0.$((RANDOM % 10))" # time is the scenario: a kill at a random moment
    fi
    kill_and_snapshot
done

# A last start merges what the last kill left; a SIGTERM then ends the program normally.
ITER=end CASE="end"
if [ "$failures" -eq 0 ]; then
    set_faked_time "$(date -u -d "@$((DAY_EPOCH + 86400 + 17 * 3600))" '+%F %T')"
    DAY=$(date -u -d "@$((DAY_EPOCH + 86400))" +%Y%m%d)
    DAY_EPOCH=$((DAY_EPOCH + 86400))
    if start_and_check 1; then
        close_window
        stop_program
        check_that "exit status 0 after SIGTERM" [ "$STATUS" -eq 0 ]
        check_logs "$DATA"
        check_kept "$DATA"
    fi
fi

lines=$(($(wc -l <"$WORK/known.tlf") + $(wc -l <"$WORK/known.isp")))
check_that "records were written" [ "$lines" -gt 0 ]
echo "kills: $kills ($early_kills during a start), Sessions checked: $sessions_checked, open at a kill: $open_at_kill," \
    "log lines: $lines, most time lost at a kill: ${max_lost}s"
finish
