#!/usr/bin/env bash
# The per-user setting Hovedsti (~/.config/Linjemon.conf, [Oppstart]) written by hand, and the
# real program:
#   A. values with a comma, a semicolon, a backslash, a quote, a Latin-1 letter, and Qt's
#      quoted form: `report` reads the logs of exactly that directory;
#   B. a configured directory that does not exist: `report` exits 1 naming it; the tray program
#      makes it when its parent exists (and says so), else exits 1 naming it;
#   C. neither HOME nor XDG_DATA_HOME: both exit 1 saying so, and nothing is made under /.
. "$(dirname "$0")/lib.sh" "$@"
use_xvfb 800x600
CONF="$XDG_CONFIG_HOME/Linjemon.conf"
set_clock "2024-06-11 12:00:00"
conf() { printf '[Oppstart]\nHovedsti=%s\n' "$1" >"$CONF"; }
report_today() { # its stdout; stderr in $WORK/report.err
    LOGS=report run_program report summary --json --date 20240611
    cat "$WORK/report.out"
    return "$STATUS"
}

# --- A. Each value names a directory whose log holds one Segment of its own length.
n=0
while IFS='|' read -r written name; do
    n=$((n + 1))
    dir="$WORK/$name"
    mkdir -p "$dir"
    write_ini "$dir/lm.ini"
    crlf "20240611 120000 1200$(printf %02d "$n") 60 0,22 0,75 (ALLE)" >"$dir/lm.tlf"
    conf "$WORK/$written"
    out=$(report_today)
    check "A: '$written' is read as written" "\"today\":$n" "$(grep -o '"seconds":{"today":[0-9]*' <<<"$out" | cut -d'{' -f2)"
done <<EOF2
Mine data, 2024|Mine data, 2024
semi;colon|semi;colon
back\slash|back\slash
q"uote|q"uote
$(printf 's\370k')|søk
EOF2
printf '[Oppstart]\nHovedsti="%s/quoted, \\"x\\" \\\\ y"\n' "$WORK" >"$CONF"
mkdir -p "$WORK/quoted, \"x\" \\ y"
write_ini "$WORK/quoted, \"x\" \\ y/lm.ini"
crlf "20240611 120000 120042 60 0,22 0,75 (ALLE)" >"$WORK/quoted, \"x\" \\ y/lm.tlf"
check "A: Qt's quoted form" '"today":42' "$(report_today | grep -o '"seconds":{"today":[0-9]*' | cut -d'{' -f2)"
check "A: the default directory not used" "" "$(ls -A "$DATA")"

# --- B. A configured directory that does not exist.
conf "$WORK/logs/new"
report_today >/dev/null
check "B: report exits 1" 1 "$?"
check "B: ... naming the directory" 1 "$(grep -c "$WORK/logs/new.*does not exist" "$WORK/report.err")"
check "B: ... and makes nothing" no "$([ -e "$WORK/logs" ] && echo yes || echo no)"
run_program
check "B: the tray program without the parent exits 1" 1 "$STATUS"
check "B: ... naming the directory" 1 "$(told "$WORK/logs/new")"
mkdir "$WORK/logs"
start_program
wait_for program_ready
check "B: with the parent the tray program runs" yes "$(alive)"
check "B: ... in the directory it made" yes "$([ -d "$WORK/logs/new" ] && [ -e "$WORK/logs/new/lm.lock" ] && echo yes || echo no)"
stop_program
check "B: ... and says so once" 1 "$(told "created the data directory $WORK/logs/new/")"

# --- C. No HOME and no XDG_DATA_HOME.
rm -f "$CONF"
before=$([ -e /.local/share/Linjemon ] && echo there || echo none)
(
    unset HOME XDG_DATA_HOME XDG_CONFIG_HOME
    LOGS=report run_program report summary
    exit "$STATUS"
)
check "C: report exits 1" 1 "$?"
check "C: ... saying why" 1 "$(grep -c "neither HOME nor XDG_DATA_HOME" "$WORK/report.err")"
(
    unset HOME XDG_DATA_HOME XDG_CONFIG_HOME
    run_program
    exit "$STATUS"
)
check "C: the tray program exits 1" 1 "$?"
check "C: ... saying why" 1 "$(told "neither HOME nor XDG_DATA_HOME")"
check "C: nothing made under /" "$before" "$([ -e /.local/share/Linjemon ] && echo there || echo none)"
finish
