#!/usr/bin/env bash
# win98Set.bat refuses, with a first line without "OK" that says why, and
# changes nothing: not Windows 95/98 (by either mark), flash step missing,
# staged logo missing. recover.bat with nothing staged changes nothing.
source "$(dirname "$0")/sandbox.sh"
source "$(dirname "$0")/startup_files.sh"
make_sandbox
prepare_staging
ORIGINAL_STATE=$(state)

check "fixture: msdos.sys is hidden, read-only, system" test "$(attr_letters msdos.sys "$ORIGINAL_STATE")" = HRS
check "fixture: autoexec.bat is read-only" test "$(attr_letters autoexec.bat "$ORIGINAL_STATE")" = R
check "fixture: config.sys is hidden" test "$(attr_letters config.sys "$ORIGINAL_STATE")" = H

recover_installed
check "recovery with nothing staged changes nothing" test "$(state)" = "$ORIGINAL_STATE"

# refusal WHAT REASON: staging with the start-up files in state $BEFORE.
refusal() {
    local what=$1 reason=$2
    stage
    check "$what: first line without OK ($STAGED)" lacks "$STAGED" OK
    check "$what: it says why" contains "$STAGED" "$reason"
    check "$what: the start-up files are unchanged" test "$(state)" = "$BEFORE"
    check "$what: no saved copies" no_saved_set
    check "$what: LAST.TXT keeps the reason" test "$(last_result)" = "$STAGED"
    check "$what: nothing copied to the work directory" test "$(ls -A "$WORK")" = LAST.TXT
}

BEFORE=$ORIGINAL_STATE
refusal "OS is Windows_NT" "not Windows 95/98"

look_like_windows_9x

rm -f "$C/msdos.sys"
printf 'MZ\x90\x00binary kernel of MS-DOS' > "$C/msdos.sys"
BEFORE=$(state)
refusal "msdos.sys without [Options]" "not Windows 95/98"
install_originals
BEFORE=$ORIGINAL_STATE

mv "$UTILITY/FLASHSTP.BAT" "$SANDBOX/FLASHSTP.BAT"
refusal "flash step missing" "FLASHSTP.BAT"
mv "$SANDBOX/FLASHSTP.BAT" "$UTILITY/FLASHSTP.BAT"

mv "$UTILITY/BIOS.bmp" "$SANDBOX/BIOS.bmp"
refusal "staged logo missing" "bios.bmp"
mv "$SANDBOX/BIOS.bmp" "$UTILITY/BIOS.bmp"

finish
