#!/usr/bin/env bash
# `linjemon --autostart on|off` from a terminal: the entry it writes passes desktop-file-validate
# and starts this program; off removes it; a planted link is replaced, its target kept. Without
# HOME and XDG_CONFIG_HOME, or from a path that is not UTF-8, it refuses and writes nothing.
. "$(dirname "$0")/lib.sh" "$@"
ENTRY="$XDG_CONFIG_HOME/autostart/linjemon.desktop"
# No display: lib.sh gives none.
run_program --autostart on
check "on: status" 0 "$STATUS"
check "on: says where" "linjemon starts at login: $ENTRY" "$(cat "$WORK/out.log")"
check "on: an entry" 1 "$([ -f "$ENTRY" ] && echo 1)"
if command -v desktop-file-validate >/dev/null; then
    check "the entry validates" "" "$(desktop-file-validate "$ENTRY" 2>&1)"
fi
check "the entry starts this program" "Exec=$(realpath "$BIN")" "$(grep '^Exec=' "$ENTRY")"
run_program --autostart off
check "off: status" 0 "$STATUS"
check "off: gone" 0 "$(ls -A "$XDG_CONFIG_HOME/autostart" | wc -l)"
run_program --autostart off
check "off twice" 0 "$STATUS"

echo "mine" >"$WORK/target"
ln -s "$WORK/target" "$ENTRY"
run_program --autostart=on
check "link: status" 0 "$STATUS"
check "link: replaced by a file" "no link" "$([ -L "$ENTRY" ] && echo link || echo no link)"
check "link: its target kept" "mine" "$(cat "$WORK/target")"

run_program --autostart maybe
check "a bad value" 2 "$STATUS"
chmod 500 "$XDG_CONFIG_HOME/autostart"
if [ ! -w "$XDG_CONFIG_HOME/autostart" ]; then   # root writes anyway
    run_program --autostart off
    check "cannot remove: status" 1 "$STATUS"
fi
chmod 700 "$XDG_CONFIG_HOME/autostart"

rm -f "$ENTRY"
(
    unset HOME XDG_CONFIG_HOME
    run_program --autostart on
    exit "$STATUS"
)
check "no HOME, no XDG_CONFIG_HOME: status" 1 "$?"
check "no HOME, no XDG_CONFIG_HOME: told" 1 "$(told 'neither HOME nor XDG_CONFIG_HOME')"
check "no HOME, no XDG_CONFIG_HOME: nothing under /" no "$([ -e /.config/autostart/linjemon.desktop ] && echo yes || echo no)"

# A folder name of Latin-1 bytes: a desktop entry is UTF-8 and cannot name it.
ODD="$WORK/bj"$'\xf8'"rn"
mkdir "$ODD" && cp "$BIN" "$ODD/linjemon"
BIN="$ODD/linjemon" run_program --autostart on
check "a path that is not UTF-8: status" 1 "$STATUS"
check "a path that is not UTF-8: told" 1 "$(told 'cannot be read as UTF-8')"
check "a path that is not UTF-8: no entry" no "$([ -e "$ENTRY" ] && echo yes || echo no)"
finish
