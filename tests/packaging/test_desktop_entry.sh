#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators without a remark, name
# each other, and the icon is rendered at every size the package installs.
. "$(dirname "$0")/../e2e/lib.sh" "$@"
SHARE="${LINJEMON_SOURCE_DIR:?}/share"
BUILD=$(dirname "$BIN")
require desktop-file-validate appstreamcli

desktop=("$SHARE"/applications/*.desktop)
metainfo=("$SHARE"/metainfo/*.metainfo.xml)
check "one desktop entry" 1 "${#desktop[@]}"
check "one metainfo file" 1 "${#metainfo[@]}"
id=$(basename "${desktop[0]}" .desktop)

out=$(desktop-file-validate "${desktop[0]}" 2>&1)
check "desktop-file-validate status" 0 "$?"
check "desktop-file-validate says nothing (no hint either)" "" "$out"
out=$(appstreamcli validate --no-net --no-color "${metainfo[0]}" 2>&1)
check "appstreamcli validate status ($out)" 0 "$?"
check "metainfo file named after the id" "$id.metainfo.xml" "$(basename "${metainfo[0]}")"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "${metainfo[0]}"
check "metainfo launches the desktop entry" 0 "$?"
for lang in nb sv da; do
    grep -q "<summary xml:lang=\"$lang\">" "${metainfo[0]}"
    check "summary in $lang" 0 "$?"
    grep -q "^Comment\[$lang\]=\|^Comment=" "${desktop[0]}"
    check "desktop comment for $lang" 0 "$?"
done
grep -q "<screenshot type=\"default\">" "${metainfo[0]}"
check "a screenshot" 0 "$?"
check "the entry's icon" "Icon=linjemon" "$(grep '^Icon=' "${desktop[0]}")"
# Each action opens its window in the running program, named in all three languages.
for action in summary reports budget setup; do
    block=$(sed -n "/^\[Desktop Action $action\]/,/^\[/p" "${desktop[0]}")
    check "action $action listed" 1 "$(grep -c "^Actions=.*\b$action;" "${desktop[0]}")"
    check "action $action runs" "Exec=linjemon --show $action" "$(grep '^Exec=' <<<"$block")"
    check "action $action named in nb, sv and da" 3 "$(grep -c '^Name=\|^Name\[sv\]=\|^Name\[da\]=' <<<"$block")"
done

for size in 16 22 24 32 48 64 128 256; do
    png="$BUILD/icons/${size}x${size}/apps/linjemon.png"
    check "icon $size" "PNG image data, $size x $size" "$(file -b "$png" 2>&1 | cut -d, -f1,2 | sed 's/, / /; s/data /data, /')"
done
finish
