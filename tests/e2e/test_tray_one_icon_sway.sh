#!/usr/bin/env bash
# On a headless sway the program's icon shows once in waybar's tray, and stderr speaks of the
# tray only when there is none: with the bar there before the program, and with the bar
# started once the program is ready. Each case runs E2E_RUNS times in a row (20 to be sure by
# hand), the bar's picture taken with grim.
. "$(dirname "$0")/lib.sh" "$@"
[ -n "${E2E_CASE:-}" ] || runs_in_a_row waybar_first waybar_late
CASE=$E2E_CASE
command -v waybar >/dev/null 2>&1 || skip "needs waybar"
require grim
use_session_bus
write_watch_ini "Program1=nosuchprog"
echo '{"layer":"top","position":"top","height":30,"modules-right":["tray"],"tray":{"icon-size":21,"spacing":8}}' >"$WORK/waybar.json"
echo '* { border: none; background: #202020; }' >"$WORK/waybar.css" # one colour, so icons stand out
program="exec env QT_QPA_PLATFORM=wayland LINJEMON_DEBUG=1 '$BIN' >'$WORK/out.log' 2>'$WORK/err.log'"
bar="exec waybar -c '$WORK/waybar.json' -s '$WORK/waybar.css' >'$WORK/waybar.log' 2>&1"
# What sway starts waits (at most E2E_WAIT s) for the other to be there.
until_there() { # condition, command
    printf 'for i in $(seq %d); do %s && break; sleep 0.1; done\n%s' $((E2E_WAIT * 10)) "$1" "$2"
}
if [ "$CASE" = waybar_first ]; then
    sway_exec waybar "$bar"
    sway_exec program "$(until_there "dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher \
/StatusNotifierWatcher org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
string:IsStatusNotifierHostRegistered 2>/dev/null | grep -q 'boolean true'" "$program")"
else
    sway_exec program "$program"
    sway_exec waybar "$(until_there "grep -q 'debug): recording' '$WORK/err.log'" "$bar")"
fi
use_sway
wait_for 'sway_started program && sway_started waybar' || finish
PROG=$(cat "$WORK/program.pid")
track "$(cat "$WORK/waybar.pid")"
wait_for item_registered || finish
wait_for '[ "$(sway_bar_icons)" -ge 1 ]' || finish
tick # a second icon comes with the first, within milliseconds: two ticks on, the bar is final
check "one icon in the bar" "1" "$(sway_bar_icons)"
check "the host's list holds the program's item alone" "$(item_of "$PROG")" "$(sni_items)"
if [ "$CASE" = waybar_first ]; then
    check "no tray line" "0" "$(told "system tray")"
else
    check "said once that the icon is shown" "1" "$(told "a system tray is there now")"
fi
finish
