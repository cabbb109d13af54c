#!/usr/bin/env bash
# check_batch.sh refuses what COMMAND.COM would cut or not understand, and
# passes MS-DOS batch lines up to the limit.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# verdict EXPECTED FILE WHAT: the checker's verdict on FILE is EXPECTED (pass or fail).
verdict() {
    local expected=$1 file=$2 what=$3 got=pass
    bash "$HERE/check_batch.sh" "$file" > "$WORK/said" || got=fail
    if [ "$got" = "$expected" ]; then echo "ok   - $expected: $what"
    else failures=$((failures + 1)); echo "FAIL - expected $expected, got $got: $what"; cat "$WORK/said"; fi
}
# line_verdict EXPECTED LINE...: the verdict on a batch file of these lines.
line_verdict() {
    local expected=$1
    shift
    printf '%s\r\n' '@echo off' "$@" > "$WORK/case.bat"
    verdict "$expected" "$WORK/case.bat" "$*"
}

verdict fail "$HERE/fixtures/line128.bat" "a line of 128 characters"
sed 's/\.: tail/: tail/' "$HERE/fixtures/line128.bat" > "$WORK/line127.bat"
verdict pass "$WORK/line127.bat" "the same line cut to 127 characters"

# Constructs only the NT command interpreter knows.
for line in \
    'echo %~dp0' 'setlocal' 'if /i "%1"=="x" goto end' 'if not /i "%1"=="x" goto end' \
    'for /f %%a in (x.txt) do echo %%a' 'goto :eof' 'call :label' 'del x && echo gone' \
    'del x || echo kept' 'del x & echo next' 'if exist x (' '(echo a' 'for %%a in (x) do (' \
    ') else (' 'exit /b 1' 'if defined BCW goto end' 'set /a BCN=1+1' 'del x 2> nul' \
    'echo BootGUI=0>> c:\msdos.sys' 'rem the result goes > c:\x.txt'; do
    line_verdict fail "$line"
done

# MS-DOS batch lines, also those near the NT-only ones.
line_verdict pass 'for %%f in (a.bat b.bat) do if exist %%f del %%f' 'echo>>c:\msdos.sys BootGUI=0' \
    'if not exist c:\temp\nul md c:\temp' 'dir /a:r /b *.* | find "." > nul' 'if not errorlevel 1 goto end' \
    'find "Dir=" < SAVED\msdos.sys >> c:\msdos.sys' 'echo.' 'rem a comment with "quotes" and a - dash' ':end'

# A redirection on an IF or FOR line is opened whatever the condition; to nul it does no harm.
verdict fail "$HERE/fixtures/if_redirect.bat" "a marker file made by an IF line's redirection"
for line in 'if errorlevel 1 echo>SAVED\x.no absent' 'if not exist x echo hi > y.txt' \
    'if exist x type x >> y.txt' 'for %%f in (a b) do echo %%f>>list.txt' '@if "%1"=="" echo>x.txt'; do
    line_verdict fail "$line"
done
line_verdict pass 'if not exist x copy /y a x > nul' 'for %%f in (a b) do attrib -r %%f >nul' \
    'if errorlevel 1 goto end' 'echo>x.txt y' 'find "a" < x.txt > nul' ':end'

# With COPYCMD=/-Y a COPY without /y asks before it overwrites: every COPY says /y.
verdict fail "$HERE/fixtures/copy_without_y.bat" "a result copied over a leftover without /y"
for line in 'copy LAST.TXT RECOVER.TXT > nul' 'if exist a copy a b > nul' '@copy a b' \
    'for %%f in (a b) do if exist %%f copy %%f SAVED > nul' 'if not "%1"=="" copy %1 x > nul'; do
    line_verdict fail "$line"
done
line_verdict pass 'copy /y a b > nul' 'COPY /Y a b' 'if exist a copy /y a b > nul' \
    'for %%f in (a b) do copy /y %%f SAVED > nul' 'echo copy them back' 'rem copy a b' 'xcopy /y a b'

# Labels count by their first eight characters; a goto needs its label.
line_verdict fail ':keepauto1' ':keepauto2'
line_verdict fail 'goto nowhere' ':somewhere'
line_verdict pass 'if errorlevel 1 goto KeptAuto' ':keptauto' 'goto keptautoX'

# Lengths after expansion: the install directory of 64 characters for %1, the
# longest value a variable is set to, 64 characters for any other variable.
line_verdict fail "if not exist %1\\utility\\$(printf 'x%.0s' $(seq 44)).bat goto end" ':end'
line_verdict pass "if not exist %1\\utility\\$(printf 'x%.0s' $(seq 25)).bat goto end" ':end'
line_verdict fail "set BCX=$(printf 'x%.0s' $(seq 62))" 'echo %BCX% %BCX%'
line_verdict pass "set BCX=$(printf 'x%.0s' $(seq 60))" 'set BCX=' 'echo %BCX%'
line_verdict fail 'echo %windir% %windir%'

[ "$failures" -eq 0 ]
