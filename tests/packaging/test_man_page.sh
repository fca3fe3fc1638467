#!/usr/bin/env bash
# The manual page renders without a warning, and names every option the program's usage texts
# print (`linjemon --help`, `linjemon report --help`, `linjemon export --help`) and every view.
. "$(dirname "$0")/../e2e/lib.sh" "$@"
PAGE="${LINJEMON_SOURCE_DIR:?}/doc/linjemon.1"
require groff

warnings=$(groff -ww -z -man "$PAGE" 2>&1)
check "groff -ww is silent" "" "$warnings"
text=$(groff -man -Tascii -P-cbou "$PAGE" 2>/dev/null)
[ -n "$text" ] || { fail "the page renders empty"; finish; }

for cmd in "" report export; do
    run_program $cmd --help
    check "'linjemon $cmd --help' answers" 0 "$STATUS"
    usage=$(cat "$WORK/out.log")
    for opt in $(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u); do
        grep -qF -- "$opt" <<<"$text"
        check "the page names $opt of 'linjemon $cmd --help'" 0 "$?"
    done
done
run_program report --help
views=$(sed -n 's/^usage: linjemon report \([a-z|]*\).*/\1/p' "$WORK/out.log" | tr '|' ' ')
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
finish
