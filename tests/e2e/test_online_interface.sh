#!/usr/bin/env bash
# A watched network interface: in a network namespace of its own (root, `unshare -n`) a veth
# pair is brought up and down, and the program, with no display, records one Session for the
# time the watched end had carrier.
. "$(dirname "$0")/lib.sh" "$@"
if [ -z "${LINJEMON_IN_NETNS:-}" ]; then
    if [ "$(id -u)" -ne 0 ] || ! command -v ip >/dev/null 2>&1 || ! unshare -n true 2>/dev/null; then
        skip "needs root, iproute2 and network namespaces"
    fi
    # The same script again in a network namespace of its own, with a work folder of its own.
    trap - EXIT
    rm -rf "$WORK"
    exec unshare -n env LINJEMON_IN_NETNS=1 bash "$0" "$@"
fi

ip link add lmveth0 type veth peer name lmpeer0 || skip "no veth"
ip link set lmveth0 up
# The watched end has carrier only while its peer is up too.
up() { ip link set lmpeer0 up; }
down() { ip link set lmpeer0 down; }

write_watch_ini "Grensesnitt3=lmveth*"
set_clock "2024-06-11 11:59:59"
start_program
wait_for program_ready
check "no carrier, no Session" "" "$(lines "$DATA/lm.tlf")"
online_session "2024-06-11 12:00:00" "2024-06-11 12:07:10" up down
check "one Session for the carrier" "20240611 120000 120710 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
check "record line length" "42" "$(lines "$DATA/lm.tlf" | head -n1 | tr -d '\n' | wc -c)"

# Taken down altogether while up: the Session ends as well.
rm -f "$DATA/lm.tlf"
online_session "2024-06-11 13:00:00" "2024-06-11 13:00:45" up "ip link set lmveth0 down"
check "interface taken down ends it" "20240611 130000 130045 60 0,22 0,75 (ALLE)" "$(lines "$DATA/lm.tlf")"
stop_program
check "exit status" "0" "$STATUS"
finish
