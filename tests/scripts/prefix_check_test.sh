#!/usr/bin/env bash
# The check that a sandbox prefix is whole before a test uses it: a made
# prefix passes; one whose system directory lost attrib.exe, or holds one that
# does not run, is refused, and boot_whole_prefix makes it afresh; a making
# that never gives a whole prefix ends in a set-up error, after two tries.
source "$(dirname "$0")/sandbox.sh"
make_sandbox
wineserver -k 2>/dev/null
wineserver -w

ATTRIB="$C/windows/system32/attrib.exe"
lacks=$(prefix_lacks)
check "a made sandbox prefix is whole (${lacks:-nothing lacking})" test -z "$lacks"

cp "$ATTRIB" "$SANDBOX/attrib.exe"
printf 'cut short' > "$ATTRIB"
lacks=$(prefix_lacks)
check "an attrib.exe that does not run is refused ($lacks)" \
    grep -q 'attrib c:\\windows\\win.ini did not answer' <<< "$lacks"

rm "$ATTRIB"
lacks=$(prefix_lacks)
check "a missing attrib.exe is refused ($lacks)" grep -qx 'no drive_c/windows/system32/attrib.exe' <<< "$lacks"

said=$(boot_whole_prefix 2>&1)
rc=$?
echo "$said" | sed 's/^/     /'
check "the broken prefix is said not whole and made afresh (got $rc)" test "$rc" -eq 0
check "the message names what it lacked" grep -q 'not whole.*attempt 1 of 2' <<< "$said"
check "the remade prefix has attrib.exe again" cmp -s "$SANDBOX/attrib.exe" "$ATTRIB"
lacks=$(prefix_lacks)
check "the remade prefix is whole (${lacks:-nothing lacking})" test -z "$lacks"

# A wineboot that never writes the system directory's programs: two tries,
# then the error.
wineserver -k 2>/dev/null
wineserver -w
mkdir -p "$SANDBOX/bin"
printf '#!/bin/sh\nmkdir -p "$WINEPREFIX/drive_c/windows/system32"\necho wine boot cut short > "$WINEPREFIX/system.reg"\n' \
    > "$SANDBOX/bin/wineboot"
chmod +x "$SANDBOX/bin/wineboot"
rm -rf "$WINEPREFIX"
said=$(PATH="$SANDBOX/bin:$PATH" boot_whole_prefix 2>&1)
rc=$?
echo "$said" | sed 's/^/     /'
check "a making that is never whole fails (got $rc)" test "$rc" -ne 0
check "it was tried twice" grep -q 'attempt 2 of 2' <<< "$said"
check "it ends with the set-up error" grep -q '^error: setting up the Wine prefix .* failed twice' <<< "$said"
check "the prefix that was not whole is gone" test ! -e "$WINEPREFIX"

finish
