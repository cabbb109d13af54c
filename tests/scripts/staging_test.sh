#!/usr/bin/env bash
# win98Set.bat stages the cycle and writes "OK"; recover.bat and the cycle's
# own run give the user's start-up files back byte for byte with their
# attributes; staging twice, recovering twice and a missing config.sys lose
# nothing. The data-loss orders are in staging_loss_test.sh.
source "$(dirname "$0")/sandbox.sh"
source "$(dirname "$0")/startup_files.sh"
windows_9x_sandbox
msdos_keys() { tr -d '\r' < "$C/msdos.sys" | grep -E '^\[|=' | tr '\n' ' '; }

stage
check "staging: first line holds OK ($STAGED)" contains "$STAGED" OK
check "staging: LAST.TXT keeps the result" test "$(last_result)" = "$STAGED"
check "staging: msdos.sys keeps [Paths] and the disk settings, with BootGUI=0" test "$(msdos_keys)" = \
    "[Paths] WinDir=C:\\WINDOWS WinBootDir=C:\\WINDOWS HostWinBootDrv=C [Options] BootGUI=0 DoubleBuffer=1 "
check "staging: msdos.sys stays over 1024 bytes" test "$(stat -c %s "$C/msdos.sys")" -gt 1024
check "staging: autoexec.bat hands over to the cycle" file_has_line "$C/autoexec.bat" 'c:\temp\BiosP\utility\cycle.bat'
check "staging: config.sys is the cycle's" file_has_line "$C/config.sys" "rem Bootcrest logo cycle: no drivers"
for f in recover.bat cycle.bat FLASHSTP.BAT reboot.com; do
    check "staging: $f is in the work directory" test -s "$WORK/$f"
done
check "staging: the staged logo is in the work directory" cmp -s "$UTILITY/BIOS.bmp" "$WORK/BIOS.bmp"
cp "$C/msdos.sys" "$SANDBOX/cycle-msdos.sys"

stage
check "staging again: OK ($STAGED)" contains "$STAGED" OK
check "staging again: the same cycle msdos.sys" cmp -s "$SANDBOX/cycle-msdos.sys" "$C/msdos.sys"

recover_staged
check "recovery after staging twice: files back byte for byte with their attributes" same_as_originals
check "recovery: the saved set is dropped" no_saved_set

# A second recovery changes nothing: an edit the user makes afterwards stays.
printf 'REM edited later\r\n' >> "$C/autoexec.bat"
edited=$(state)
recover_staged
check "second recovery changes nothing" test "$(state)" = "$edited"

# Without a config.sys; then the cycle runs the flash step with the logo,
# restores the files and restarts.
install_originals config.sys
without_config=$(state)
stage
check "no config.sys: staging OK ($STAGED)" contains "$STAGED" OK
check "no config.sys: the cycle has one" file_has_line "$C/config.sys" "rem Bootcrest logo cycle: no drivers"
run_cycle
check "cycle: the flash step got the staged logo" \
    test "$(first_line "$C/flashed.txt" 2>/dev/null)" = 'c:\temp\BiosP\utility\bios.bmp'
after_cycle=$(state)
check "cycle: files back as they were, config.sys removed again" test "$after_cycle" = "$without_config"
[ "$after_cycle" = "$without_config" ] || diff <(echo "$without_config") <(echo "$after_cycle")
for f in msdos.sys autoexec.bat; do
    check "cycle: $f byte for byte" cmp -s "$ORIG/$f" "$C/$f"
done
check "cycle: the saved set is dropped" no_saved_set
check "cycle: LAST.TXT says the recovery is done ($(last_result))" contains "$(last_result)" "Recovery OK"
check "cycle: the computer restarts ($CYCLE_SAID)" restarted

finish
