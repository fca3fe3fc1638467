#!/usr/bin/env bash
# The real tray icon in a real notification area (trayer under Xvfb): a click opens the summary
# window with its own caption, Esc closes it, a second click opens it again, and "Avslutt" from
# the icon's menu ends the program.
. "$(dirname "$0")/lib.sh" "$@"
use_xvfb
printf '%s\r\n' "19960917 100000 101000 60 0,22 0,75 PER" >"$DATA/lm.tlf"

caption="Linjemon - Version 3.0 - 96.09.17"
summary_open() { xwininfo -root -tree | grep -qF "\"$caption"; }
summary_closed() { ! summary_open; }
# A real key press (XTEST) with the pointer over the window: without a window manager the
# keyboard focus follows the pointer.
press_escape_in_summary() {
    xdotool mousemove 512 384
    xdotool key Escape
}
# The icon's window, embedded in the tray: its centre in root coordinates.
icon_centre() {
    xwininfo -root -tree | awk '/\("linjemon" "Linjemon"\)/ && /22x22|[0-9]+x[0-9]+\+0\+0/ {
        split($0, a, " +"); n = split($NF, p, "+"); split($(NF-1), s, "[x+]");
        print p[2] + int(s[1] / 2), p[3] + int(s[2] / 2); exit }'
}

use_trayer
start_program
# With a tray, the icon is the sign the program is up.
wait_for tray_icon_shown || finish
read -r X Y <<<"$(icon_centre)"

xdotool mousemove "$X" "$Y" click 1
poll summary_open
check "a click opens the summary window" "yes" "$(summary_open && echo yes || echo no)"
check "its caption is its own" "1" "$(xwininfo -root -tree | grep -cF "\"$caption\":")"
press_escape_in_summary
poll summary_closed
check "Esc closes it" "no" "$(summary_open && echo yes || echo no)"
xdotool mousemove "$X" "$Y" click 1
poll summary_open
check "a second click opens it again" "yes" "$(summary_open && echo yes || echo no)"
press_escape_in_summary
wait_for summary_closed

# The icon's menu: "Åpne", a separator, "Avslutt". Offline, "Avslutt" ends the program at once.
# The menu: the program's small top-level window on screen; "Avslutt" is its last line.
menu_geometry() {
    xwininfo -root -tree | awk '/\("linjemon" "Linjemon"\)/ {
        split($(NF-1), s, "[x+]"); n = split($NF, p, "+");
        if (s[2] < 100 && s[1] > 40 && p[2] >= 0) { print p[2], p[3], s[1], s[2]; exit } }'
}
has_menu() { [ -n "$(menu_geometry)" ]; }
xdotool mousemove "$X" "$Y" click 3
if poll has_menu; then
    read -r MX MY MW MH <<<"$(menu_geometry)"
    xdotool mousemove $((MX + MW / 2)) $((MY + MH - 10)) click 1
else
    check "right click shows the menu" "menu" "none"
fi
if poll '! kill -0 "$PROG" 2>/dev/null'; then
    wait "$PROG"
    check "Avslutt ends the program" "0" "$?"
    PROG=""
else
    check "Avslutt ends the program" "ended" "still running"
fi
check "the log is untouched" "19960917 100000 101000 60 0,22 0,75 PER" "$(tr -d '\r' <"$DATA/lm.tlf")"
finish
