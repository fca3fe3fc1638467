#!/usr/bin/env bash
# `linjemon --autostart on|off` from a terminal: the entry it writes passes desktop-file-validate
# and starts this program; off removes it; a planted link is replaced, its target kept. Without
# HOME and XDG_CONFIG_HOME, or from a path that is not UTF-8, it refuses and writes nothing.
. "$(dirname "$0")/lib.sh" "$@"
ENTRY="$XDG_CONFIG_HOME/autostart/linjemon.desktop"
run() { "$BIN" "$@"; } # no display: lib.sh gives none

out=$(run --autostart on)
check "on: status" 0 "$?"
check "on: says where" "linjemon starts at login: $ENTRY" "$out"
check "on: an entry" 1 "$([ -f "$ENTRY" ] && echo 1)"
if command -v desktop-file-validate >/dev/null; then
    check "the entry validates" "" "$(desktop-file-validate "$ENTRY" 2>&1)"
fi
check "the entry starts this program" "Exec=$(realpath "$BIN")" "$(grep '^Exec=' "$ENTRY")"
run --autostart off >/dev/null
check "off: status" 0 "$?"
check "off: gone" 0 "$(ls -A "$XDG_CONFIG_HOME/autostart" | wc -l)"
run --autostart off >/dev/null
check "off twice" 0 "$?"

echo "mine" >"$WORK/target"
ln -s "$WORK/target" "$ENTRY"
run --autostart=on >/dev/null
check "link: status" 0 "$?"
check "link: replaced by a file" "no link" "$([ -L "$ENTRY" ] && echo link || echo no link)"
check "link: its target kept" "mine" "$(cat "$WORK/target")"

run --autostart maybe 2>/dev/null
check "a bad value" 2 "$?"
chmod 500 "$XDG_CONFIG_HOME/autostart"
if [ ! -w "$XDG_CONFIG_HOME/autostart" ]; then   # root writes anyway
    run --autostart off 2>/dev/null
    check "cannot remove: status" 1 "$?"
fi
chmod 700 "$XDG_CONFIG_HOME/autostart"

rm -f "$ENTRY"
env -u HOME -u XDG_CONFIG_HOME "$BIN" --autostart on >/dev/null 2>"$WORK/nohome.err"
check "no HOME, no XDG_CONFIG_HOME: status" 1 "$?"
check "no HOME, no XDG_CONFIG_HOME: told" 1 "$(grep -c 'neither HOME nor XDG_CONFIG_HOME' "$WORK/nohome.err")"
check "no HOME, no XDG_CONFIG_HOME: nothing under /" no "$([ -e /.config/autostart/linjemon.desktop ] && echo yes || echo no)"

# A folder name of Latin-1 bytes: a desktop entry is UTF-8 and cannot name it.
ODD="$WORK/bj"$'\xf8'"rn"
mkdir "$ODD" && cp "$BIN" "$ODD/linjemon"
"$ODD/linjemon" --autostart on >/dev/null 2>"$WORK/odd.err"
check "a path that is not UTF-8: status" 1 "$?"
check "a path that is not UTF-8: told" 1 "$(grep -c 'cannot be read as UTF-8' "$WORK/odd.err")"
check "a path that is not UTF-8: no entry" no "$([ -e "$ENTRY" ] && echo yes || echo no)"
finish
