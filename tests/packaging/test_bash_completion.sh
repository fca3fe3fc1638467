#!/usr/bin/env bash
# The bash completion offers the commands, the views and options the program's usage texts
# name, and the values of the options that have a fixed set.
set -uo pipefail
BIN=${1:?usage: test_bash_completion.sh path/to/linjemon}
COMPLETION="${LINJEMON_SOURCE_DIR:?}/share/bash-completion/completions/linjemon"
[ -r /usr/share/bash-completion/bash_completion ] || { echo "SKIP: no bash-completion"; exit 77; }
WORK=$(mktemp -d); trap 'rm -rf "$WORK"' EXIT
ln -s "$(realpath "$BIN")" "$WORK/linjemon"
env -u DISPLAY PATH="$WORK:$PATH" bash --norc --noprofile -c '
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
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]' completion-test "$COMPLETION"
