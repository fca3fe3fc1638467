#!/usr/bin/env bash
# `linjemon report VIEW --png FILE` writes the graph as a PNG without a display.
. "$(dirname "$0")/lib.sh" "$@"
DATA="${LINJEMON_SOURCE_DIR:?}/tests/data/report/basic"
for view in week halfyear month year; do
    "$BIN" report "$view" --data-dir "$DATA" --date 19960917 --png "$WORK/$view.png"
    check "$view exit status" 0 "$?"
    check "$view is a PNG" "89504e47" "$(head -c 4 "$WORK/$view.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')"
done
"$BIN" report summary --data-dir "$DATA" --png "$WORK/s.png" 2>/dev/null
check "summary has no graph" 2 "$?"
"$BIN" report week --data-dir "$DATA" --png "$WORK/missing/dir/w.png" 2>/dev/null
check "unwritable file" 1 "$?"
finish
