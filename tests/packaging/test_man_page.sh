#!/usr/bin/env bash
# The manual page renders without a warning, and names every option the program's usage texts
# print (`linjemon --help`, `linjemon report --help`, `linjemon export --help`) and every view.
set -uo pipefail
BIN=${1:?usage: test_man_page.sh path/to/linjemon}
PAGE="${LINJEMON_SOURCE_DIR:?}/doc/linjemon.1"
command -v groff >/dev/null || { echo "SKIP: no groff"; exit 77; }
passed=0 failed=0
check() { if [ "$2" = "$3" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1: expected '$2', got '$3'"; fi; }

warnings=$(groff -ww -z -man "$PAGE" 2>&1)
check "groff -ww is silent" "" "$warnings"
text=$(groff -man -Tascii -P-cbou "$PAGE" 2>/dev/null)
[ -n "$text" ] || { echo "FAIL: the page renders empty"; exit 1; }

for cmd in "" report export; do
    usage=$(env -u DISPLAY -u WAYLAND_DISPLAY "$BIN" $cmd --help)
    check "'linjemon $cmd --help' answers" 0 "$?"
    for opt in $(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u); do
        grep -qF -- "$opt" <<<"$text"
        check "the page names $opt of 'linjemon $cmd --help'" 0 "$?"
    done
done
views=$(env -u DISPLAY "$BIN" report --help | sed -n 's/^usage: linjemon report \([a-z|]*\).*/\1/p' | tr '|' ' ')
check "the usage names views" 1 "$([ -n "$views" ] && echo 1)"
for view in $views; do
    # Each view has a tagged paragraph of its own under "Views".
    grep -qE "^ {7}$view( |\$)" <<<"$text"
    check "the page describes the view $view" 0 "$?"
done
for status in 0 1 2; do
    grep -qE "^ {7}$status( |\$)" <<<"$text"
    check "the page names exit status $status" 0 "$?"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
