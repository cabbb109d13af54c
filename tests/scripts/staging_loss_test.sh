#!/usr/bin/env bash
# The orders of staging, recovery and cycle that could lose a user's start-up
# file: a file absent at the first staging and created before the second; a
# stale kept set without its marker; leftovers that cannot be replaced; a lost
# marker; a cycle whose restore does not complete. Each ends with the user's
# files back byte for byte with their attributes, or with FAIL and nothing
# changed.
source "$(dirname "$0")/sandbox.sh"
source "$(dirname "$0")/startup_files.sh"
windows_9x_sandbox

wine_attrib() { wine_cmd "attrib $1" > /dev/null 2>&1; }
# The user creates config.sys (hidden, as in the originals).
create_config() {
    cp "$ORIG/config.sys" "$C/config.sys"
    wine_attrib '+h c:\config.sys'
}
saved_set_intact() {
    [ -e "$SAVED/saved.flg" ] && cmp -s "$ORIG/msdos.sys" "$SAVED/msdos.sys" && cmp -s "$ORIG/autoexec.bat" "$SAVED/autoexec.bat"
}
# refused WHAT REASON: staging gives FAIL with REASON and changes no start-up file.
refused() {
    local what=$1 reason=$2 before
    before=$(state)
    stage
    check "$what: FAIL ($STAGED)" contains "$STAGED" "^FAIL: .*$reason"
    check "$what: LAST.TXT keeps the reason" test "$(last_result)" = "$STAGED"
    check "$what: the start-up files are unchanged" test "$(state)" = "$before"
}

# A file absent at the first staging, created before the second.
rm -f "$C/config.sys"
stage
check "config.sys absent: staging OK ($STAGED)" contains "$STAGED" OK
recover_staged
check "config.sys absent: recovery leaves it absent" test ! -e "$C/config.sys"
create_config
stage
check "config.sys created: staging OK ($STAGED)" contains "$STAGED" OK
recover_staged
check "config.sys created: recovery gives every file back with its attributes" same_as_originals
check "config.sys created: the kept set is dropped" no_saved_set

# A kept set without its marker, as an interrupted run leaves it, is made
# afresh: its stale config.no does not stand for the user's config.sys.
mkdir -p "$SAVED"
printf 'absent\r\n' > "$SAVED/config.no"
printf 'stale\r\n' > "$SAVED/msdos.sys"
stage
check "stale unmarked set: staging OK ($STAGED)" contains "$STAGED" OK
recover_staged
check "stale unmarked set: recovery gives every file back" same_as_originals

# Leftovers that cannot be replaced: a read-only stale one in the kept set,
# a read-only staged logo of an earlier run in the work directory.
printf 'absent\r\n' > "$SAVED/config.no"
wine_attrib '+r c:\temp\BiosP\utility\SAVED\config.no'
refused "read-only stale config.no" "SAVED cannot be deleted"
check "read-only stale config.no: no marker written" test ! -e "$SAVED/saved.flg"
wine_attrib '-r c:\temp\BiosP\utility\SAVED\config.no'
rm -f "$SAVED/config.no"

printf 'BM logo of an earlier run' > "$WORK/bios.bmp"
wine_attrib '+r c:\temp\BiosP\utility\bios.bmp'
refused "read-only earlier logo" "read-only"
check "read-only earlier logo: it stays as it was" test "$(cat "$WORK/bios.bmp")" = "BM logo of an earlier run"
check "read-only earlier logo: no kept set" no_saved_set

# The same leftover over a cycle staged earlier: that cycle stays whole.
wine_attrib '-r c:\temp\BiosP\utility\bios.bmp'
stage
check "earlier cycle: staging OK ($STAGED)" contains "$STAGED" OK
wine_attrib '+r c:\temp\BiosP\utility\bios.bmp'
refused "read-only logo over an earlier cycle" "read-only"
check "read-only logo over an earlier cycle: its kept set stays" saved_set_intact
check "read-only logo over an earlier cycle: its cycle.bat stays" test -s "$WORK/cycle.bat"
wine_attrib '-r c:\temp\BiosP\utility\bios.bmp'
recover_staged
check "read-only logo over an earlier cycle: recovery gives every file back" same_as_originals

# A lost marker: the current files are the cycle's own, so they are not kept
# as the user's; the cycle does not restart into itself again.
stage
check "lost marker: first staging OK ($STAGED)" contains "$STAGED" OK
rm "$SAVED/saved.flg"
refused "lost marker: staging again" "logo cycle's own"
check "lost marker: the user's kept copies stay" cmp -s "$ORIG/msdos.sys" "$SAVED/msdos.sys"
staged_state=$(state)
run_cycle
check "lost marker: the cycle does not restart" test ! -e "$C/rebooted.txt"
check "lost marker: the cycle says how to finish by hand ($CYCLE_SAID)" contains "$CYCLE_SAID" "RECOVER.BAT"
check "lost marker: the start-up files stay the cycle's" test "$(state)" = "$staged_state"
printf 'saved\r\n' > "$SAVED/saved.flg"
recover_staged
check "lost marker put back: recovery gives every file back" same_as_originals

# A restore that cannot complete: a kept copy is gone. The recovery changes
# nothing and says so; the cycle stops without a restart.
stage
check "kept copy gone: staging OK ($STAGED)" contains "$STAGED" OK
mv "$SAVED/autoexec.bat" "$SANDBOX/kept-autoexec.bat"
staged_state=$(state)
run_cycle
check "kept copy gone: recovery changes nothing" test "$(state)" = "$staged_state"
check "kept copy gone: LAST.TXT says why ($(last_result))" contains "$(last_result)" "Recovery FAIL: .*lacks a file"
check "kept copy gone: the cycle does not restart" test ! -e "$C/rebooted.txt"
check "kept copy gone: the cycle says how to finish by hand ($CYCLE_SAID)" contains "$CYCLE_SAID" "RECOVER.BAT"
mv "$SANDBOX/kept-autoexec.bat" "$SAVED/autoexec.bat"
recover_installed
check "kept copy back: the install directory's recover.bat gives every file back" same_as_originals

finish
