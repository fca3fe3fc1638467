#!/usr/bin/env bash
# The volume of a Session on a watched interface: in a network namespace of its own (root,
# `unshare -n`) a veth pair links it to a second namespace, a known number of bytes is sent
# across while the program, with no display, records the Session; the volume it records is what
# the kernel counted on the watched end, and at least what was sent.
. "$(dirname "$0")/lib.sh" "$@"
if [ -z "${LINJEMON_IN_NETNS:-}" ]; then
    if [ "$(id -u)" -ne 0 ] || ! command -v ip >/dev/null 2>&1 || ! command -v nsenter >/dev/null 2>&1 \
        || ! command -v python3 >/dev/null 2>&1 || ! unshare -n true 2>/dev/null; then
        skip "needs root, iproute2, nsenter, python3 and network namespaces"
    fi
    trap - EXIT
    rm -rf "$WORK"
    exec unshare -n env LINJEMON_IN_NETNS=1 bash "$0" "$@"
fi

# The far end lives in a namespace of a process of its own; IPv6 is off on both sides so that
# nothing but what the test sends crosses the link.
unshare -n sleep 600 &
FAR=$!
track "$FAR"
poll '[ "$(readlink /proc/$FAR/ns/net)" != "$(readlink /proc/self/ns/net)" ]' || skip "no second namespace"
far() { nsenter -t "$FAR" -n "$@"; }
sysctl -qw net.ipv6.conf.all.disable_ipv6=1 net.ipv6.conf.default.disable_ipv6=1 2>/dev/null
far sysctl -qw net.ipv6.conf.all.disable_ipv6=1 net.ipv6.conf.default.disable_ipv6=1 2>/dev/null
ip link add lmveth0 type veth peer name lmpeer0 || skip "no veth"
ip link set lmpeer0 netns "$FAR"
ip addr add 10.77.0.1/24 dev lmveth0
ip link set lmveth0 up
far ip addr add 10.77.0.2/24 dev lmpeer0
far ip link set lo up
# The kernel's count of the watched end, as netlink gives it (rx|tx).
counter() {
    ip -j -s link show dev lmveth0 | python3 -c 'import json, sys; print(json.load(sys.stdin)[0]["stats64"][sys.argv[1]]["bytes"])' "$1"
}

crlf "[OPPSTART]" "Alt1=$TITLE" "" "[TELE]" "Aktiv=Lokal" "" \
    "[Lokal]" "Start=0,75" "Tid1=0000/2359/60/0,22/1/1/1" "" \
    "[INTERNET]" "Betaler=1" "Aktiv=Nett" "" "[Nett]" "Fritot=0" "Start=0" "Tid1=0000/2359/60/0,25/0/1/1/1" "" \
    "[BUDSJETT]" "Data=1" "" "[TILKOBLING]" "Grensesnitt1=lmveth0" >"$DATA/lm.ini"
set_clock "2024-06-11 11:59:59"
start_program
wait_for program_ready
rx0=$(counter rx) tx0=$(counter tx)

# The receiver counts what reaches it; the sender sends SENT bytes.
SENT=3000000
far python3 -c '
import socket, sys
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("10.77.0.2", 47011)); s.listen(1); print("ready", flush=True)
c, _ = s.accept(); n = 0
while True:
    b = c.recv(65536)
    if not b: break
    n += len(b)
print(n, flush=True)' >"$WORK/received" &
track $!
poll 'grep -q ready "$WORK/received"' || fail "the receiver did not start"
send() {
    python3 -c '
import socket, sys
s = socket.create_connection(("10.77.0.2", 47011)); s.sendall(b"x" * int(sys.argv[1])); s.shutdown(socket.SHUT_WR); s.recv(1); s.close()' "$SENT"
}
online_session "2024-06-11 12:00:00" "2024-06-11 12:03:00" "far ip link set lmpeer0 up; tick; send" "far ip link set lmpeer0 down"
wait_for "[ -s '$DATA/lm.vol' ]"
rx=$(( $(counter rx) - rx0 )) tx=$(( $(counter tx) - tx0 ))
check "the receiver got what was sent" "$SENT" "$(tail -n1 "$WORK/received")"
check "recorded volume is the kernel's count" "I 20240611 120000 $rx $tx (ALLE)" "$(lines "$DATA/lm.vol")"
check_that "sent volume is the payload plus protocol overhead" test "$tx" -ge "$SENT" -a "$tx" -le $((SENT + SENT / 10))
check "record line as ever" "20240611 120000 120300 60 0,25 0 0 (ALLE)" "$(lines "$DATA/lm.isp")"
run_program report volume --data-dir "$DATA" --date 20240611 --json
check "report volume" "{\"schema\":1,\"date\":\"20240611\",\"user\":\"\",\"rx\":{\"today\":$rx,\"week\":$rx,\"month\":$rx,\"year\":$rx,\"period\":null},\"tx\":{\"today\":$tx,\"week\":$tx,\"month\":$tx,\"year\":$tx,\"period\":null}}" "$(cat "$WORK/out.log")"
# The other views show the same bytes.
run_program report budget --data-dir "$DATA" --date 20240611 --json
check_that "report budget's data use is the volume" grep -q "\"data\":{\"budget\":1000000000,\"used\":$((rx + tx)),\"percent\":" "$WORK/out.log"
run_program export --data-dir "$DATA" --json
check_that "export's bytes are the volume" grep -q "\"rxBytes\":$rx,\"txBytes\":$tx}" "$WORK/out.log"
stop_program
check "exit status" "0" "$STATUS"
finish
