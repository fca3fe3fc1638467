#!/usr/bin/env bash
# `linjemon` and the tray program beside it: `linjemon` links no desktop library; with no display
# it records headless in its own process, which loads none; on a display the start goes on in
# the tray program, in the same process; a start the tray program cannot give a display comes
# back to linjemon.
. "$(dirname "$0")/lib.sh" "$@"
TRAY="$(dirname "$BIN")/linjemon-tray"
[ -x "$TRAY" ] || { echo "FAIL: no tray program beside $BIN"; exit 1; }
DESKTOP='libQt6(Gui|Widgets|Multimedia|OpenGL)|libxcb|libX11|libGL|libEGL'

check "linjemon links no desktop library" "" "$(ldd "$BIN" | grep -oE "$DESKTOP" | sort -u | tr '\n' ' ')"

# No display: the recorder runs in linjemon itself.
write_watch_ini "Program2=lmnothing$$"
start_program
check "headless: linjemon records" "$(realpath "$BIN")" "$(readlink "/proc/$PROG/exe")"
check "headless: no desktop library loaded" "" "$(grep -oE "$DESKTOP" "/proc/$PROG/maps" | sort -u | tr '\n' ' ')"
stop_program

# A display: the same process goes on as the tray program.
use_xvfb
start_program
check "on a display: the tray program runs" "$(realpath "$TRAY")" "$(readlink "/proc/$PROG/exe")"
stop_program

# DISPLAY names a display that is not there: the tray program hands the start back, and
# linjemon records headless.
SHOWN=$DISPLAY
export DISPLAY=":$((${DISPLAY#:} + 97))"
start_program
export DISPLAY=$SHOWN
check "display gone: handed back to linjemon" "$(realpath "$BIN")" "$(readlink "/proc/$PROG/exe")"
check "display gone: runs headless" 1 "$(told 'runs headless')"
stop_program
finish
