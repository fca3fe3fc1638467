#!/usr/bin/env bash
# On X11 the program's icon shows once, and stderr speaks of the tray only when there is none:
# with a StatusNotifierItem host (Debian's status-notifier-watcher and gtk-sni-tray-standalone)
# there before the program, with one started once the program is ready, and with an XEmbed tray
# (trayer) there before it. The host's races show in some runs only: each case runs E2E_RUNS
# times in a row (20 to be sure by hand).
. "$(dirname "$0")/lib.sh" "$@"
[ -n "${E2E_CASE:-}" ] || runs_in_a_row sni_first sni_late trayer_first
CASE=$E2E_CASE
use_xvfb
use_session_bus
write_ini "$DATA/lm.ini"
tray_lines() { told "system tray"; }

if [ "$CASE" = trayer_first ]; then
    use_trayer
    start_program
    wait_for 'tray_icon_of "$PROG"' || finish
    check "one icon in the tray" "1" "$(xwininfo -root -tree | grep -c '("linjemon" "Linjemon").*22x22')"
    check "no tray line" "0" "$(tray_lines)"
    finish
fi
if [ "$CASE" = sni_first ]; then
    use_sni_host_x11
    wait_for sni_host_registered || finish
    start_program
else
    start_program
    use_sni_host_x11
fi
wait_for item_registered || finish
wait_for '[ "$(x11_bar_icons)" -ge 1 ]' || finish
tick # a second icon comes with the first, within milliseconds: two ticks on, the bar is final
check "one icon in the bar" "1" "$(x11_bar_icons)"
check "the host's list holds the program's item alone" "$(item_of "$PROG")" "$(sni_items)"
if [ "$CASE" = sni_first ]; then
    check "no tray line" "0" "$(tray_lines)"
else
    check "said once that there is no tray" "1" "$(told "no system tray is available")"
    check "said once that the icon is shown" "1" "$(told "a system tray is there now")"
fi
finish
