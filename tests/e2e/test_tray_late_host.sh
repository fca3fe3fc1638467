#!/usr/bin/env bash
# The icon appears when the tray host comes after the program: on X11 a StatusNotifierItem
# watcher and tray (Debian's status-notifier-watcher and gtk-sni-tray-standalone) started once
# the program has said there is no tray; the program's item registers with the watcher, and
# activating it, as a host does on a click, opens the summary window.
. "$(dirname "$0")/lib.sh" "$@"
use_xvfb
use_session_bus
write_ini "$DATA/lm.ini"
start_program
wait_for 'log_has "no system tray is available"'
use_sni_host_x11
wait_for item_registered || finish
check "no summary before the click" "no" "$(window_of "$SUMMARY" "$PROG" && echo yes || echo no)"
activate_item "$(item_of "$PROG")"
wait_for 'window_of "$SUMMARY" "$PROG"'
check "said once that the icon is shown" "1" "$(told "linjemon: a system tray is there now; the icon is shown")"
check "still running" "yes" "$(alive)"
stop_program
check "exit status" "0" "$STATUS"
finish
