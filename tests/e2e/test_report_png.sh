#!/usr/bin/env bash
# `linjemon report VIEW --png FILE` writes the graph as a PNG without a display.
set -uo pipefail
BIN=${1:?usage: test_report_png.sh path/to/linjemon}
DATA="${LINJEMON_SOURCE_DIR:?}/tests/data/report/basic"
WORK=$(mktemp -d); trap 'rm -rf "$WORK"' EXIT
export XDG_RUNTIME_DIR="$WORK"
passed=0 failed=0
check() { if [ "$2" = "$3" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1: expected $2, got $3"; fi; }
for view in week halfyear month year; do
    env -u DISPLAY -u QT_QPA_PLATFORM "$BIN" report "$view" --data-dir "$DATA" --date 19960917 --png "$WORK/$view.png"
    check "$view exit status" 0 "$?"
    check "$view is a PNG" "89504e47" "$(head -c 4 "$WORK/$view.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')"
done
env -u DISPLAY "$BIN" report summary --data-dir "$DATA" --png "$WORK/s.png" 2>/dev/null
check "summary has no graph" 2 "$?"
env -u DISPLAY "$BIN" report week --data-dir "$DATA" --png "$WORK/missing/dir/w.png" 2>/dev/null
check "unwritable file" 1 "$?"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
