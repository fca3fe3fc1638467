#!/usr/bin/env bash
# `linjemon report VIEW --csv` agrees with the view's JSON for every view, and `linjemon export`
# with the summary's totals (read back with Python's csv module).
. "$(dirname "$0")/lib.sh" "$@"
program_script "$WORK/linjemon"
python3 "$E2E_DIR/records_out_check.py" "$WORK/linjemon" "${LINJEMON_SOURCE_DIR:?}"
check "every view's CSV agrees with its JSON, export with the summary" 0 "$?"
finish
