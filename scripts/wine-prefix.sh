# Making a Wine prefix whole, for the tests and the run command. Sourced (by lib.sh and by the
# utility-script tests' sandbox.sh), not run; works with or without set -e.
#
# A prefix's boot copies Wine's programs into the system directory one by one, in a pass of its
# own (over a minute under the emulated 32-bit Wine on a busy machine); a prefix used before that
# pass has ended, or after it died or was cut short, has only part of them, and nothing says so
# until a test's command line answers "Can't recognize 'attrib ...'" (Wine's cmd answers that
# for a program that is missing and for one that does not start alike). So every prefix is
# checked before it is used, and made once more when it is not whole.

# The programs of the system directory that the utility scripts and the tests run (reg sets up
# the prefixes and the Windows 95/98 look of the sandboxes).
PREFIX_PROGRAMS=(cmd.exe attrib.exe find.exe reg.exe)

# prefix_lacks: what keeps the prefix $WINEPREFIX from being whole, one thing a line; nothing
# when it is whole. Whole means: its registry is written, the system directory holds the programs
# of PREFIX_PROGRAMS, and Wine's cmd runs attrib and find there (a program that is present but
# does not run, say cut short, shows there).
prefix_lacks() {
    local system="$WINEPREFIX/drive_c/windows/system32" missing=0 f out
    [ -s "$WINEPREFIX/system.reg" ] || { echo "no system.reg"; missing=1; }
    for f in "${PREFIX_PROGRAMS[@]}"; do
        [ -s "$system/$f" ] || { echo "no drive_c/windows/system32/$f"; missing=1; }
    done
    [ "$missing" -eq 0 ] || return 0
    # find gets its pattern unquoted: Wine passes the quotes of a cmd /c line on to it.
    out=$(timeout -k 10 300 wine cmd /c 'attrib c:\windows\win.ini & echo whole-prefix-probe| find whole-prefix' \
          2>&1 | tr -d '\r') || true
    grep -qi 'c:\\windows\\win\.ini$' <<< "$out" || echo "cmd /c attrib c:\\windows\\win.ini did not answer: $out"
    grep -qx 'whole-prefix-probe' <<< "$out" || echo "cmd /c \"echo ...| find\" did not answer: $out"
    # The check's own Wine processes end before the prefix is used.
    wineserver -w || true
}

# boot_whole_prefix: makes the prefix $WINEPREFIX (a new one, or one that is not whole) and waits
# until every Wine process of its making has ended; then checks it. One that is not whole is said
# so, its wineserver killed, and it is deleted and made once more; when that one is not whole
# either, the function says so and fails: no test may run on it.
boot_whole_prefix() {
    local attempt lacks log
    log=$(mktemp)
    for attempt in 1 2; do
        mkdir -p "$WINEPREFIX"
        wineboot --init > "$log" 2>&1 || true
        wineserver -w || true
        lacks=$(prefix_lacks)
        if [ -z "$lacks" ]; then
            rm -f "$log"
            return 0
        fi
        echo "The Wine prefix $WINEPREFIX is not whole after its making (attempt $attempt of 2):" >&2
        sed 's/^/    /' <<< "$lacks" >&2
        echo "  wineboot said: $(tr -d '\r' < "$log" | tail -n 5 | tr '\n' ' ' | grep . || echo nothing)" >&2
        wineserver -k 2>/dev/null || true
        wineserver -w || true
        rm -rf "$WINEPREFIX"
    done
    rm -f "$log"
    echo "error: setting up the Wine prefix $WINEPREFIX failed twice; no test runs on it" >&2
    return 1
}
