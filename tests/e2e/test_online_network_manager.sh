#!/usr/bin/env bash
# A watched NetworkManager connection, against a stand-in NetworkManager on a private bus that
# the program reaches through DBUS_SYSTEM_BUS_ADDRESS. The program starts before the service,
# which it takes up when it appears; a connection activated and deactivated makes one Session;
# with the metered switch any metered connection counts and one that is not does not; when the
# service goes away the source is off.
. "$(dirname "$0")/lib.sh" "$@"
PY=/usr/bin/python3
if ! command -v dbus-daemon >/dev/null 2>&1 || ! "$PY" -c 'import dbus, gi.repository.GLib' 2>/dev/null; then
    skip "needs dbus-daemon and python3-dbus"
fi
use_system_bus

start_nm() {
    "$PY" "$E2E_DIR/fake_network_manager.py" "$DBUS_SYSTEM_BUS_ADDRESS" "Mobilt bredband" "Hjemme" >"$WORK/nm.out" 2>&1 &
    NM=$!
    track "$NM"
    wait_for "grep -q ready '$WORK/nm.out'"
}
nm() { # method, arguments
    dbus-send --bus="$DBUS_SYSTEM_BUS_ADDRESS" --print-reply --dest=org.freedesktop.NetworkManager \
        /org/freedesktop "linjemon.test.FakeNetworkManager.$1" "${@:2}" >/dev/null
}

# 1. The program starts with no service on the bus; the service comes; a Session of a watched
#    connection that is not metered.
write_watch_ini "Nettverk1=Hjemme" "Nettverk2=Mobilt bredband" "Maalt=1"
set_clock "2024-06-11 11:59:59"
start_program
wait_for program_ready
start_nm
online_session "2024-06-11 12:00:00" "2024-06-11 12:03:15" \
    "nm Activate string:'Mobilt bredband' uint32:2" "nm Deactivate string:'Mobilt bredband'"
check "session of the connection" "20240611 120000 120315 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"

# 2. The metered switch: a connection not watched and not metered does not count; one that
#    NetworkManager guesses metered does.
rm -f "$DATA/lm.tlf"
set_clock "2024-06-11 15:00:00"
nm Activate string:Gjestenett uint32:2
tick # a connection that must leave no line: a tick has seen it
nm Deactivate string:Gjestenett
tick # ... and its end
check "connection not metered" "" "$(lines "$DATA/lm.tlf")"
online_session "2024-06-11 15:10:00" "2024-06-11 15:11:00" \
    "nm Activate string:Mobildata uint32:3" "nm Deactivate string:Mobildata"
check "metered connection" "20240611 151000 151100 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"

# 3. The service ends while a connection is active: the Session ends with it.
rm -f "$DATA/lm.tlf"
online_session "2024-06-11 16:30:00" "2024-06-11 16:30:40" \
    "nm Activate string:Hjemme uint32:4" "kill $NM; wait $NM 2>/dev/null"
check "service gone ends the Session" "20240611 163000 163040 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
stop_program
check "exit status" "0" "$STATUS"
finish
