#!/usr/bin/env bash
# The Debian package: cpack makes it from the build tree, apt-get installs it, the installed
# program answers from /usr/bin, and the package is purged again. Needs root; leaves the
# machine's package set as it found it (skips when installing would add anything else, or
# when a linjemon package is installed already).
. "$(dirname "$0")/../e2e/lib.sh" "$@"
BUILD=$(cd "$(dirname "$BIN")" && pwd)   # the program lands in the top of the build tree
need_root "installing a package"
for tool in cpack apt-get dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || skip "no $tool"
done
[ -f "$BUILD/CPackConfig.cmake" ] || skip "no CPackConfig.cmake in $BUILD"
# One package test at a time on this machine (another build's suite may run beside this one):
# the second waits for the first to purge its package and let go of apt.
exec 9>/run/lock/linjemon-package-test.lock
wait_for "flock -n 9" 900 || finish
if dpkg-query -W -f='${Status}' linjemon 2>/dev/null | grep -q 'ok installed'; then
    skip "a linjemon package is installed already; it is left alone"
fi
installed=0
purge_at_exit() {
    local status=$?
    [ "$installed" -eq 1 ] && DEBIAN_FRONTEND=noninteractive apt-get purge -y -q linjemon >/dev/null 2>&1
    (exit "$status")
    e2e_cleanup
}
trap purge_at_exit EXIT

cpack -G DEB -B "$WORK/pkg" --config "$BUILD/CPackConfig.cmake" >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log"; fail "cpack"; finish; }
debs=("$WORK"/pkg/linjemon_*_amd64.deb "$WORK"/pkg/linjemon_*_"$(dpkg --print-architecture)".deb)
deb=${debs[0]}
[ -f "$deb" ] || skip "cpack built no package"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins qt6-wayland; do
    grep -q "\b$dep\b" <<<"$depends"
    check "Depends names $dep" 0 "$?"
done

# What Debian's own checker calls an error (a missing copyright file or changelog among them).
if command -v lintian >/dev/null; then
    lintian --fail-on error "$deb" >"$WORK/lintian.log" 2>&1
    status=$?
    check "lintian finds no error ($(grep '^E:' "$WORK/lintian.log" | head -3 | tr '\n' ' '))" 0 "$status"
fi

# Installing must add this package only (its recommends are left out); otherwise the purge
# would leave the others behind. dpkg's dry run says whether every dependency is there already
# (quicker than apt-get's simulation, which loads the whole package cache).
if ! dpkg --dry-run -i "$deb" >"$WORK/dry.log" 2>&1; then
    skip "installing would need packages this machine lacks: $(grep -i depend "$WORK/dry.log" | tr '\n' ' ')"
fi
before=$(dpkg-query -W -f='${Package} ${Version} ${Status}\n' | sort)

DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$WORK/apt.log" 2>&1
status=$?
[ "$status" -eq 0 ] && installed=1
check "apt-get install ($(tail -3 "$WORK/apt.log" | tr '\n' ' '))" 0 "$status"
check "installed in /usr/bin" "/usr/bin/linjemon" "$(command -v linjemon)"
BIN=/usr/bin/linjemon # from here on the installed program, run by the library
run_program --version
check "--version" "linjemon $(dpkg-deb -f "$deb" Version | cut -d- -f1)" "$(cat "$WORK/out.log")"
run_program report summary
summary=$(cat "$WORK/out.log")
check "report summary status" 0 "$STATUS"
check "report summary headline" 1 "$(grep -c '^Sammendrag - ' <<<"$summary")"
for f in /usr/share/man/man1/linjemon.1.gz /usr/share/metainfo/org.example.linjemon.Linjemon.metainfo.xml \
    /usr/share/applications/org.example.linjemon.Linjemon.desktop /usr/share/icons/hicolor/48x48/apps/linjemon.png \
    /usr/share/icons/hicolor/scalable/apps/linjemon.svg /usr/share/bash-completion/completions/linjemon \
    /usr/libexec/linjemon/linjemon-tray; do
    check "installed $f" 1 "$([ -f "$f" ] && echo 1)"
done
man_text=$(MANWIDTH=80 man -l /usr/share/man/man1/linjemon.1.gz 2>&1)
check "the manual page opens" 1 "$(grep -c 'linjemon - times online sessions' <<<"$man_text")"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q linjemon >>"$WORK/apt.log" 2>&1
check "apt-get purge" 0 "$?"
installed=0
check "no linjemon in /usr/bin" "" "$(ls /usr/bin/linjemon 2>/dev/null)"
check "the package set is as before" "$before" "$(dpkg-query -W -f='${Package} ${Version} ${Status}\n' | sort)"
finish
