#!/usr/bin/env bash
# The translation files hold every text of the sources, each translated: lupdate run on a copy
# finds no text missing and none unfinished, and none it no longer finds in the sources.
#
#   check_translations.sh LUPDATE SRC_DIR TS_DIR
set -u
lupdate=${1:?lupdate} src=${2:?source folder} ts=${3:?folder of the .ts files}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts"/*.ts "$work/"
find "$src" \( -name '*.cpp' -o -name '*.h' \) >"$work/sources"
"$lupdate" -locations none "@$work/sources" -ts "$work"/*.ts >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
status=0
for f in "$work"/*.ts; do
    name=$(basename "$f")
    count=$(grep -c '<translation type="\(unfinished\|vanished\|obsolete\)"' "$f")
    if [ "$count" -gt 0 ]; then
        echo "$name: $count text(s) missing, unfinished or gone from the sources:"
        grep -B3 '<translation type="\(unfinished\|vanished\|obsolete\)"' "$f" | grep '<source>' | head -20
        status=1
    fi
done
[ $status -eq 0 ] && echo "every text translated in $(ls "$ts"/*.ts | wc -l) languages"
exit $status
