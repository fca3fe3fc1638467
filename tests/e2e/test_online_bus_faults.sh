#!/usr/bin/env bash
# A watched NetworkManager connection while the service and the system bus misbehave, with a
# stand-in NetworkManager on a private bus: a restart of the service in a Session leaves one
# record; a bus that dies ends the Session when it died and is found again when it is back; a
# frozen bus holds neither the tick nor SIGTERM, even at the start; a first reading that fails, answers late or in
# a wrong form is asked again; what cannot be watched is told once, and again when it can.
. "$(dirname "$0")/lib.sh" "$@"
PY=/usr/bin/python3
if ! command -v dbus-daemon >/dev/null 2>&1 || ! "$PY" -c 'import dbus, gi.repository.GLib' 2>/dev/null; then
    skip "needs dbus-daemon and python3-dbus"
fi
use_system_bus

start_nm() { # extra arguments of the stand-in
    "$PY" "$E2E_DIR/fake_network_manager.py" "$DBUS_SYSTEM_BUS_ADDRESS" "Hjemme" "$@" >"$WORK/nm.out" 2>&1 &
    NM=$!
    track "$NM"
    wait_for "grep -q ready '$WORK/nm.out'"
}
stop_nm() { kill "$NM"; wait "$NM" 2>/dev/null; }
nm() { # method, arguments
    dbus-send --bus="$DBUS_SYSTEM_BUS_ADDRESS" --print-reply --dest=org.freedesktop.NetworkManager \
        /org/freedesktop "linjemon.test.FakeNetworkManager.$1" "${@:2}" >/dev/null
}
AGAIN="NetworkManager can be watched again"
CANNOT="cannot be watched"
records() { lines "$DATA/lm.tlf" | cut -d' ' -f1-3; }

write_watch_ini "Nettverk1=Hjemme"
set_clock "2024-06-11 11:59:59"
start_program
wait_for program_ready
start_nm

# 1. NetworkManager restarts in a Session and still reports the connection: one record.
set_clock "2024-06-11 12:00:00"
nm Activate string:Hjemme uint32:4
tick # no sign shows the program has seen the line up
stop_nm
wait_for "[ \$(told '$CANNOT') -ge 1 ]"
start_nm --active=Hjemme
wait_for "[ \$(told '$AGAIN') -ge 1 ]"
set_clock "2024-06-11 12:05:00"
tick
nm Deactivate string:Hjemme
wait_for "has_lines '$DATA/lm.tlf' 1"
check "restart keeps one record" "20240611 120000 120500" "$(records)"

# 2. The bus dies in a Session: the Session ends when it died. The bus and the service come
#    back: the program finds them, and the next Session is recorded.
rm -f "$DATA/lm.tlf"
set_clock "2024-06-11 13:00:00"
nm Activate string:Hjemme uint32:4
tick
set_clock "2024-06-11 13:00:40"
tick
kill "$BUS_PID"; wait "$BUS_PID" 2>/dev/null
stop_nm
wait_for "log_has 'there is no system bus'"
wait_for "has_lines '$DATA/lm.tlf' 1"
check "bus gone ends the Session" "20240611 130000 130040" "$(records)"
rm -f "$WORK/system_bus"
start_bus system_bus
start_nm
wait_for "[ \$(told '$AGAIN') -ge 2 ]"
rm -f "$DATA/lm.tlf"
set_clock "2024-06-11 13:10:00"
nm Activate string:Hjemme uint32:4
tick
set_clock "2024-06-11 13:11:00"
tick
nm Deactivate string:Hjemme
wait_for "has_lines '$DATA/lm.tlf' 1"
check "session after the bus came back" "20240611 131000 131100" "$(records)"

# 3. A frozen bus in a Session: SIGTERM still ends the program at once, with its Session.
rm -f "$DATA/lm.tlf"
set_clock "2024-06-11 14:00:00"
nm Activate string:Hjemme uint32:4
tick
set_clock "2024-06-11 14:00:30"
kill -STOP "$BUS_PID"
tick
stop_program
check "exit status with a frozen bus" "0" "$STATUS"
check "session ended by SIGTERM" "20240611 140000 140030" "$(records)"
# Started while the bus is frozen, it still ends at once on SIGTERM.
start_program
wait_for program_ready
stop_program
check "exit status, started on a frozen bus" "0" "$STATUS"
kill -CONT "$BUS_PID"
nm Deactivate string:Hjemme

# 4. The first reading fails while a connection is already active: it is asked again, and the
#    Session is recorded. Answers in a wrong form and late ones do not split it.
rm -f "$DATA/lm.tlf"
nm Activate string:Hjemme uint32:4
nm Misbehave string:error uint32:1
set_clock "2024-06-11 15:00:00"
start_program
wait_for program_ready
wait_for "log_has '$AGAIN'"
check "a failed first reading was said" "yes" "$(log_has 'NetworkManager does not answer' && echo yes)"
tick
nm Misbehave string:shape uint32:1
nm Activate string:Gjest uint32:4 # a change makes the program read again
wait_for "log_has 'in a form Linjemon does not understand'"
wait_for "[ \$(told '$AGAIN') -ge 2 ]"
nm Misbehave string:late uint32:1
nm Deactivate string:Gjest
wait_for "[ \$(told '$AGAIN') -ge 3 ]"
set_clock "2024-06-11 15:02:00"
tick
nm Deactivate string:Hjemme
wait_for "has_lines '$DATA/lm.tlf' 1"
check "misbehaving answers keep one record" "20240611 150000 150200" "$(records)"
check "each loss told once" "3" "$(told "$CANNOT")"
stop_program
check "exit status" "0" "$STATUS"
finish
