#!/usr/bin/env bash
# `linjemon report VIEW --png FILE` writes the graph as a PNG without a display.
. "$(dirname "$0")/lib.sh" "$@"
DATA="${LINJEMON_SOURCE_DIR:?}/tests/data/report/basic"
for view in week halfyear month year; do
    run_program report "$view" --data-dir "$DATA" --date 19960917 --png "$WORK/$view.png"
    check "$view exit status" 0 "$STATUS"
    check "$view is a PNG" "89504e47" "$(head -c 4 "$WORK/$view.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')"
done
run_program report summary --data-dir "$DATA" --png "$WORK/s.png"
check "summary has no graph" 2 "$STATUS"
run_program report week --data-dir "$DATA" --png "$WORK/missing/dir/w.png"
check "unwritable file" 1 "$STATUS"
finish
