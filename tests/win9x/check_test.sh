#!/usr/bin/env bash
# Runs the Windows 95/98 check on each file and compares what it reports with what is expected:
# nothing for the shipped executables and the plain fixture; for every other fixture exactly the
# rule it breaks.
# Usage: check_test.sh CHECK LIST BOOTCREST BIOSPROBE PLAIN SUBCLASS SSE P6 NT5 PE64
set -uo pipefail
[ $# -eq 10 ] || { echo "usage: $0 CHECK LIST BOOTCREST BIOSPROBE PLAIN SUBCLASS SSE P6 NT5 PE64" >&2; exit 2; }
check=$1 list=$2 bootcrest=$3 biosprobe=$4 plain=$5 subclass=$6 sse=$7 p6=$8 nt5=$9 pe64=${10}

failures=0
# expect FILE [PATTERN...]: checking FILE reports one problem line per PATTERN (an extended
# regular expression), in any order, and nothing else, and fails; with no pattern it reports
# nothing and succeeds.
expect() {
    local file=$1
    shift
    local output rc lines=0 ok=1
    output=$(bash "$check" "$list" "$file" 2>&1)
    rc=$?
    [ -n "$output" ] && lines=$(wc -l <<<"$output")
    [ $rc -eq $(($# > 0 ? 1 : 0)) ] || ok=0
    [ "$lines" -eq $# ] || ok=0
    for pattern in "$@"; do
        grep -qE "$pattern" <<<"$output" || ok=0
    done
    if [ $ok -eq 1 ]; then
        echo "ok   $(basename "$file")"
    else
        echo "FAIL $(basename "$file") (exit $rc), reported:"
        [ -n "$output" ] && sed 's/^/       /' <<<"$output"
        echo "     expected:"
        for pattern in "$@"; do echo "       $pattern"; done
        failures=$((failures + 1))
    fi
}

expect "$bootcrest"
expect "$biosprobe"
expect "$plain"
expect "$subclass" ': import not on the list: comctl32\.dll!SetWindowSubclass$'
expect "$sse" ': MMX/SSE instruction in _WinMain@16: .*xorps %xmm1,%xmm1$'
expect "$p6" ': P6-only instruction in _WinMain@16: .*cmovne %eax,%edx$' \
    ': P6-only instruction in _WinMain@16: .*fucomip %st\(1\),%st$'
expect "$nt5" ': subsystem version 5\.0, not 4\.0$' ': OS version 5\.0, not 4\.0$'
expect "$pe64" ': not PE32 \(optional header magic 020b\)$'
[ $failures -eq 0 ]
