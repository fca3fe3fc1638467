#!/usr/bin/env bash
# The bash completion offers the commands, the views and options the program's usage texts
# name, and the values of the options that have a fixed set.
. "$(dirname "$0")/../e2e/lib.sh" "$@"
COMPLETION="${LINJEMON_SOURCE_DIR:?}/share/bash-completion/completions/linjemon"
[ -r /usr/share/bash-completion/bash_completion ] || skip "no bash-completion"
# The completion asks the program for its views: the program as the library runs it.
mkdir -p "$WORK/bin" && program_script "$WORK/bin/linjemon"
PATH="$WORK/bin:$PATH" bash --norc --noprofile -c '
source /usr/share/bash-completion/bash_completion
source "$1"
passed=0 failed=0
expect() { # expect "words..." "candidates"
    local want=$1; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; COMPREPLY=()
    _linjemon
    local got=$(printf "%s\n" "${COMPREPLY[@]}" | sort | xargs)
    if [ "$got" = "$want" ]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: [$*]: expected \"$want\", got \"$got\""; fi
}
views=$(linjemon report --help | sed -n "s/^usage: linjemon report \([a-z|]*\).*/\1/p" | tr "|" "\n" | sort | xargs)
expect "--autostart --help --version export report" linjemon ""
expect "report" linjemon re
expect "$views" linjemon report ""
expect "halfyear" linjemon report h
expect "internet phone time" linjemon report week --measure ""
expect "1 2" linjemon report halfyear --half ""
expect "off on" linjemon --autostart ""
expect "--data-dir --date" linjemon report month --da
expect "--from" linjemon export --fr
expect "" linjemon report week --date ""
expect "--csv" linjemon export --c
echo "$passed completions as expected"
[ "$failed" -eq 0 ]' completion-test "$COMPLETION"
check "every completion as expected" 0 "$?"
finish
