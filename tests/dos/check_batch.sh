#!/usr/bin/env bash
# check_batch.sh FILE.bat...: fails when a batch file would not run as written
# under MS-DOS 7's COMMAND.COM.
#  - COMMAND.COM cuts every line at 127 characters, and a command line after %
#    expansion may not be longer either. Lines are expanded with an install
#    directory of 64 characters with blanks, in double quotes, for %1 to %9
#    (the arguments of keepattr.bat are the names it is called with), with the
#    longest value that the files' own "set NAME=" lines give each variable,
#    and with 64 characters for any other variable (windir, PATH, ...).
#  - Constructs that only the NT command interpreter knows are refused, and so
#    are redirections in rem lines, which COMMAND.COM carries out.
#  - COMMAND.COM opens a line's redirection before the line's first command
#    runs, also when that command is IF or FOR: "if errorlevel 1 echo>x.txt"
#    makes x.txt whatever the condition. An IF or FOR line may redirect its
#    output only to nul.
#  - A label counts by its first eight characters: two labels alike in them
#    are refused, and so is a goto without its label.
#  - COPYCMD=/-Y in the user's environment makes COPY ask before it
#    overwrites, and a hidden script waits for ever: every COPY says /y.
set -uo pipefail
shopt -s nocasematch

LIMIT=127
INSTALL_DIR='C:\Program Files\Boot Crest '
INSTALL_DIR="\"$INSTALL_DIR$(printf 'x%.0s' $(seq $((64 - ${#INSTALL_DIR}))))\""
OTHER_VARIABLE=$(printf 'v%.0s' $(seq 64))
# The arguments of the helper scripts, by the calls that the other scripts make.
declare -A ARGUMENTS=([keepattr.bat]="autoexec.bat")

declare -A values=()
status=0

problem() {
    echo "$1:$2: $3"
    status=1
}

# expand LINE SCRIPT: sets EXPANDED to LINE with its % parts replaced as
# COMMAND.COM replaces them. (Results go through variables, not command
# substitution: a fork for every line makes the check slow on a busy machine.)
expand() {
    local rest=$1 script=$2 out="" name
    while [[ $rest == *%* ]]; do
        out+=${rest%%\%*}
        rest=${rest#*%}
        if [[ $rest == %* ]]; then
            out+=%
            rest=${rest#%}
        elif [[ $rest =~ ^[0-9] ]]; then
            out+=${ARGUMENTS[$script]:-$INSTALL_DIR}
            rest=${rest:1}
        elif [[ $rest =~ ^([A-Za-z_][A-Za-z0-9_]*)% ]]; then
            name=${BASH_REMATCH[1]^^}
            out+=${values[$name]-$OTHER_VARIABLE}
            rest=${rest#*%}
        else
            out+=%
        fi
    done
    EXPANDED=$out$rest
}

# Every file's lines without carriage returns, for the passes below.
lines_of() { tr -d '\r' < "$1"; }

# The longest value of every variable that the files set; a second round
# takes in values that are made of other variables.
for round in 1 2; do
    for file in "$@"; do
        while IFS= read -r line; do
            [[ $line =~ (^|[[:blank:]@])set[[:blank:]]+([a-z_][a-z0-9_]*)=(.*)$ ]] || continue
            name=${BASH_REMATCH[2]^^}
            expand "${BASH_REMATCH[3]}" "${file##*/}"
            current=${values[$name]-}
            [ "${#EXPANDED}" -gt "${#current}" ] && values[$name]=$EXPANDED
        done < <(lines_of "$file")
    done
done

# nt_only LINE: sets REASON to the construct of LINE that COMMAND.COM does not
# know, or to nothing.
nt_only() {
    REASON=
    local code=${1#"${1%%[![:blank:]]*}"}
    local patterns=(
        '%~' 'setlocal' 'endlocal' 'if +(not +)?/i' 'for +/' 'goto +:eof' 'call +:' '&' '\|\|'
        'exit +/b' 'if +(not +)?defined' 'set +/[ap]' '[0-9]>'
    )
    local p
    for p in "${patterns[@]}"; do
        if [[ $code =~ $p ]]; then
            REASON="\"${BASH_REMATCH[0]}\" is not MS-DOS batch language"
            return
        fi
    done
    # Parentheses belong only to the set of a for command.
    [[ $code =~ ^for[[:blank:]]+%%[a-z][[:blank:]]+in[[:blank:]]+\([^\)]*\)(.*)$ ]] && code=${BASH_REMATCH[1]}
    if [[ $code == *[\(\)]* ]]; then
        REASON="a parenthesis outside a for set (a block is not MS-DOS batch language)"
    fi
}

# conditional_output LINE: sets REASON when LINE is an IF or FOR line that
# redirects its output to anything but nul.
conditional_output() {
    REASON=
    local code=${1#"${1%%[![:blank:]@]*}"}
    [[ $code =~ ^(if|for)[[:blank:]] ]] || return
    local rest=$code
    while [[ $rest =~ ^(.*)\>+[[:blank:]]*nul([^a-z0-9_].*)?$ ]]; do
        rest=${BASH_REMATCH[1]}${BASH_REMATCH[2]}
    done
    [[ $rest == *\>* ]] && REASON="an output redirection on an IF or FOR line is opened whatever the condition"
}

# copy_without_y LINE: sets REASON when the command of LINE, after its IF
# conditions and FOR head, is a COPY without /y.
copy_without_y() {
    REASON=
    local code=${1#"${1%%[![:blank:]@]*}"}
    local condition='^if[[:blank:]]+(not[[:blank:]]+)?(exist[[:blank:]]+[^[:blank:]]+|errorlevel[[:blank:]]+[0-9]+|[^[:blank:]]*==[^[:blank:]]*)[[:blank:]]+(.*)$'
    while true; do
        if [[ $code =~ $condition ]]; then
            code=${BASH_REMATCH[3]}
        elif [[ $code =~ ^for[[:blank:]]+%%[a-z][[:blank:]]+in[[:blank:]]+\([^\)]*\)[[:blank:]]+do[[:blank:]]+(.*)$ ]]; then
            code=${BASH_REMATCH[1]}
        else
            break
        fi
    done
    [[ $code =~ ^copy([[:blank:]]|$) ]] || return
    [[ $code =~ [[:blank:]]/y([[:blank:]]|$) ]] ||
        REASON="a COPY without /y asks before it overwrites when COPYCMD=/-Y is set"
}

# label_key NAME: what COMMAND.COM compares of a label.
label_key() { KEY=${1,,}; KEY=${KEY:0:8}; }

for file in "$@"; do
    declare -A labels=()
    number=0
    while IFS= read -r line; do
        number=$((number + 1))
        [[ $line =~ ^[[:blank:]]*:([^[:blank:]]+) ]] || continue
        label_key "${BASH_REMATCH[1]}"
        [ -n "${labels[$KEY]-}" ] && problem "$file" "$number" "label :${BASH_REMATCH[1]} is alike in its first eight characters to the one on line ${labels[$KEY]}"
        labels[$KEY]=$number
    done < <(lines_of "$file")
    number=0
    while IFS= read -r line; do
        number=$((number + 1))
        [[ $line =~ ^[[:blank:]@]*rem([[:blank:]]|$) ]] && continue
        [[ $line =~ (^|[[:blank:]])goto[[:blank:]]+([^[:blank:]%]+) ]] || continue
        label_key "${BASH_REMATCH[2]}"
        [ -n "${labels[$KEY]-}" ] || problem "$file" "$number" "goto ${BASH_REMATCH[2]}: no such label"
    done < <(lines_of "$file")
    unset labels
done

for file in "$@"; do
    script=${file##*/}
    number=0
    while IFS= read -r line; do
        number=$((number + 1))
        if [ "${#line}" -gt "$LIMIT" ]; then
            problem "$file" "$number" "${#line} characters as written"
        fi
        if [[ $line =~ ^[[:blank:]@]*rem([[:blank:]]|$) ]]; then
            [[ $line == *[\<\>\|]* ]] && problem "$file" "$number" "a redirection in a rem line runs"
            continue
        fi
        expand "$line" "$script"
        if [ "${#EXPANDED}" -gt "$LIMIT" ]; then
            problem "$file" "$number" "${#EXPANDED} characters after expansion: $EXPANDED"
        fi
        nt_only "$line"
        [ -n "$REASON" ] && problem "$file" "$number" "$REASON"
        conditional_output "$line"
        [ -n "$REASON" ] && problem "$file" "$number" "$REASON"
        copy_without_y "$line"
        [ -n "$REASON" ] && problem "$file" "$number" "$REASON"
    done < <(lines_of "$file")
done
exit $status
