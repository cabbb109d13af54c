#!/usr/bin/env bash
# Checks that 32-bit executables can load and run on Windows 95/98:
#   - the PE header: PE32 (not PE32+), subsystem version 4.0, OS version 4.0;
#   - every imported function is on the allowed list (one `dll!function` a line; text after the
#     first blank and lines starting with # are notes);
#   - no instruction that a Pentium-class processor lacks, in any function: no MMX, SSE or SSE2
#     instruction and none of the P6 (Pentium Pro) additions CMOVcc, FCMOVcc, FCOMI, FCOMIP,
#     FUCOMI, FUCOMIP.
# Prints one line per problem and exits 1 when there is any, 0 when there is none.
#
# Usage: check_win9x.sh ALLOWED_LIST EXECUTABLE...
# OBJDUMP names the objdump to use (default i686-w64-mingw32-objdump).
set -uo pipefail

objdump=${OBJDUMP:-i686-w64-mingw32-objdump}
if [ $# -lt 2 ]; then
    echo "usage: $0 ALLOWED_LIST EXECUTABLE..." >&2
    exit 2
fi
list=$1
shift
[ -r "$list" ] || { echo "cannot read the allowed list $list" >&2; exit 2; }
command -v "$objdump" >/dev/null || { echo "no $objdump (it comes with mingw-w64's binutils)" >&2; exit 2; }

# dll names in lower case (Windows matches them without regard to case), function names as they are.
allowed=$(awk '!/^#/ && NF { split($1, p, "!"); print tolower(p[1]) "!" p[2] }' "$list" | sort -u)

# The imports of an executable as dll!function, from objdump's import table listing.
# An import by ordinal (no name) shows as dll!#ordinal, which is never on the list.
imports_of() {
    "$objdump" -p "$1" | awk '
        /^\tDLL Name:/ { dll = tolower($3); next }
        /^\tvma:/ { inside = 1; next }
        /^$/ { inside = 0 }
        inside && $1 ~ /^[0-9a-f]+$/ && NF >= 2 {
            if (NF >= 3) print dll "!" $3; else print dll "!#" $2
        }'
}

# The instructions that a Pentium (or Pentium MMX, K6, 6x86, WinChip) cannot run, found in objdump
# -d of every function, one "KIND<TAB>FUNCTION<TAB>INSTRUCTION" line each: "MMX/SSE" for an
# instruction with an MMX/SSE register or an MMX/SSE instruction that names none, "P6-only" for
# the conditional moves and the x87 compares into EFLAGS that the Pentium Pro added (CMOVcc,
# FCMOVcc, FCOMI, FCOMIP, FUCOMI, FUCOMIP). The C++ exception tables (.gcc_except_table) are data
# that the linker puts into .text; objdump decodes them as instructions too, so the blocks under
# that symbol are left out. This needs the symbol table: in a fully stripped file that data is
# checked as code (which can only add complaints).
unrunnable_instructions_in() {
    "$objdump" -d --no-show-raw-insn "$1" | awk '
        /^[0-9a-f]+ <.*>:$/ { function_name = substr($2, 2, length($2) - 3); data = ($2 == "<.gcc_except_table>:"); next }
        data || !/^ *[0-9a-f]+:\t/ { next }
        {
            line = $0
            sub(/^ +/, "", line)
            gsub(/[ \t]+/, " ", line)
            n = split(line, field, " ")
            for (i = 2; i < n && field[i] ~ /^(lock|rep|repz|repe|repnz|repne|data16|addr16|[c-gs]s)$/; i++) ;
            mnemonic = field[i]
            if (line ~ /%x?mm[0-9]/ || mnemonic ~ /^(emms|ldmxcsr|stmxcsr|sfence|lfence|mfence|prefetch(nta|t0|t1|t2)|movnti|movntq|maskmovq|clflush)$/)
                print "MMX/SSE\t" function_name "\t" line
            else if (mnemonic ~ /^(cmov[a-z]+|fcmov[a-z]+|fcomip?|fucomip?)$/)
                print "P6-only\t" function_name "\t" line
        }'
}

# The optional header's magic word of a PE file (010b for PE32, 020b for PE32+), read from the
# file itself: the i686 objdump reads no 64-bit file. Nothing for a file that is not PE.
pe_magic() {
    local offset
    offset=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ')
    [ -n "$offset" ] && [ "$(od -An -tx1 -j"$offset" -N4 "$1" 2>/dev/null | tr -d ' ')" = 50450000 ] || return
    od -An -tx2 -j$((offset + 24)) -N2 "$1" | tr -d ' '
}

status=0
problem() {
    echo "$1: $2"
    status=1
}

for exe in "$@"; do
    name=$(basename "$exe")
    magic=$(pe_magic "$exe")
    if [ -z "$magic" ]; then
        problem "$name" "not a PE file"
        continue
    elif [ "$magic" != 010b ]; then
        problem "$name" "not PE32 (optional header magic $magic)"
        continue
    fi
    header=$("$objdump" -p "$exe")
    field() { awk -v key="$1" '$1 == key { print $2; exit }' <<<"$header"; }
    subsystem="$(field MajorSubsystemVersion).$(field MinorSubsystemVersion)"
    [ "$subsystem" = 4.0 ] || problem "$name" "subsystem version $subsystem, not 4.0"
    os="$(field MajorOSystemVersion).$(field MinorOSystemVersion)"
    [ "$os" = 4.0 ] || problem "$name" "OS version $os, not 4.0"

    while read -r import; do
        problem "$name" "import not on the list: $import"
    done < <(comm -13 <(echo "$allowed") <(imports_of "$exe" | sort -u))

    while IFS=$'\t' read -r kind function line; do
        problem "$name" "$kind instruction in $function: $line"
    done < <(unrunnable_instructions_in "$exe")
done
exit $status
