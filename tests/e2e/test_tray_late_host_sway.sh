#!/usr/bin/env bash
# The icon appears when the tray host comes after the program, on Wayland: a headless sway
# starts the program and waybar with its tray, the bar once the program has said there is no
# tray (the usual sway config, where both start together and the bar is the slower). The program's item registers with waybar's
# watcher, and activating it, as a click in the bar does, opens the summary as a floating
# window (a dialog of a fixed size, not a tile).
. "$(dirname "$0")/lib.sh" "$@"
command -v waybar >/dev/null 2>&1 || skip "needs waybar"
use_session_bus
write_watch_ini "Program1=nosuchprog"
echo '{"layer":"top","position":"top","height":30,"modules-right":["tray"],"tray":{"icon-size":21}}' >"$WORK/waybar.json"
sway_exec program "exec env QT_QPA_PLATFORM=wayland '$BIN' >'$WORK/out.log' 2>'$WORK/err.log'"
# The bar (the tray host) comes once the program has found no tray (at most E2E_WAIT s later).
sway_exec waybar "for i in \$(seq $((E2E_WAIT * 10))); do grep -q 'no system tray' '$WORK/err.log' && break; sleep 0.1; done
exec waybar -c '$WORK/waybar.json' >'$WORK/waybar.log' 2>&1"
use_sway
wait_for 'sway_started program' || finish
PROG=$(cat "$WORK/program.pid")
wait_for 'sway_started waybar' && track "$(cat "$WORK/waybar.pid")"
wait_for item_registered || finish
check "the bar came after the program" "1" "$(told "no system tray is available")"
activate_item "$(item_of "$PROG")"
wait_for '[ -n "$(sway_window "$SUMMARY")" ]'
check "the summary floats, the program's own" "floating_con $PROG" "$(sway_window "$SUMMARY")"
check "said once that the icon is shown" "1" "$(told "linjemon: a system tray is there now; the icon is shown")"
finish
