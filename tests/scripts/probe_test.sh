#!/usr/bin/env bash
# proj0000.bat started as the wizard starts it: it leaves BVersion.txt in the
# utility directory, never empty, with "Award" in its first 30 characters
# exactly when the probe reports an Award BIOS.
source "$(dirname "$0")/sandbox.sh"
make_sandbox

RESULT="$UTILITY/BVersion.txt"
first30() { head -c 30 "$RESULT"; }
has_award() { first30 | grep -q Award; }
no_award() { test -s "$RESULT" && ! has_award; }

# This machine under Wine: whatever the probe reports, it is no Award BIOS.
launch "$(wizard_line proj0000.bat ' ')"
echo "     BVersion.txt here: $(sed -n l "$RESULT" 2>/dev/null)"
check "real probe: BVersion.txt written and not empty" test -s "$RESULT"
check "real probe: biosprobe.exe ran and wrote the vendor line" test -n "$(first_line "$RESULT")"
check "real probe: no Award in the first 30 characters" no_award
check "real probe: the temporary file is gone" test ! -e "$C/temp/bvprobe.tmp"
rm -f "$RESULT"

# An Award BIOS, through a fixture in place of biosprobe.exe; started with
# WinExec and not waited for, the file is polled for as the wizard does.
mv "$UTILITY/biosprobe.exe" "$SANDBOX/biosprobe.exe"
cp "$AWARD_PROBE_EXE" "$UTILITY/biosprobe.exe"
launch --winexec "$(wizard_line proj0000.bat ' ')"
wait_until test -s "$RESULT"
# The script is not waited for; it ends by deleting its temporary file, which
# the next run would use too.
wait_until test ! -e "$C/temp/bvprobe.tmp"
check "Award probe: BVersion.txt written" test -s "$RESULT"
check "Award probe: Award in the first 30 characters ($(first30 | tr -d '\r\n'))" has_award
rm -f "$RESULT"

# A probe helper that does not run still leaves a result, so the wizard's
# wait ends (with a refusal).
rm "$UTILITY/biosprobe.exe"
launch "$(wizard_line proj0000.bat ' ')"
check "no helper: BVersion.txt written and not empty" test -s "$RESULT"
check "no helper: no Award in it" no_award

finish
