#!/usr/bin/env bash
# `linjemon report VIEW --csv` agrees with the view's JSON for every view, and `linjemon export`
# with the summary's totals (read back with Python's csv module).
set -uo pipefail
BIN=${1:?usage: test_records_out.sh path/to/linjemon}
WORK=$(mktemp -d); trap 'rm -rf "$WORK"' EXIT
export XDG_RUNTIME_DIR="$WORK" HOME="$WORK"
python3 "$(dirname "$0")/records_out_check.py" "$BIN" "${LINJEMON_SOURCE_DIR:?}"
