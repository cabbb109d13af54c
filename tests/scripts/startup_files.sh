# The user's start-up files on the sandbox drive C, and starting the staging
# and recovery scripts as the wizard does. Sourced after sandbox.sh.

ORIG="$SANDBOX/orig"
SAVED="$WORK/SAVED"
STARTUP_FILES=(msdos.sys autoexec.bat config.sys)

# A Windows 98 msdos.sys (over 1024 bytes, as Windows requires), an
# autoexec.bat with bytes after a Ctrl-Z (a text-mode copy stops there), a
# config.sys without a final line end.
write_originals() {
    mkdir -p "$ORIG"
    {
        printf '[Paths]\r\nWinDir=C:\\WINDOWS\r\nWinBootDir=C:\\WINDOWS\r\nHostWinBootDrv=C\r\n\r\n'
        printf '[Options]\r\nBootMulti=1\r\nBootGUI=1\r\nDoubleBuffer=1\r\nNetwork=1\r\nWinVer=4.10.2222\r\n'
        printf ';\r\n;The following lines are required for compatibility with other programs.\r\n'
        printf ';Do not remove them (MSDOS.SYS needs to be >1024 bytes).\r\n'
        for letter in a b c d e f g h i j k l m n o p q; do
            printf ';%s%s\r\n' "$(printf 'x%.0s' $(seq 69))" "$letter"
        done
    } > "$ORIG/msdos.sys"
    printf '@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T4\r\nPATH C:\\WINDOWS;C:\\WINDOWS\\COMMAND\r\n\x1aREM old\r\n' \
        > "$ORIG/autoexec.bat"
    printf 'DEVICE=C:\\WINDOWS\\HIMEM.SYS\r\nDOS=HIGH,UMB\r\nFILES=40' > "$ORIG/config.sys"
}

# Puts the user's files on drive C: msdos.sys system+hidden+read-only,
# autoexec.bat read-only, config.sys hidden (Wine's attrib takes one switch
# per command). Files named as arguments are left out.
install_originals() {
    local f
    for f in "${STARTUP_FILES[@]}"; do
        rm -f "$C/$f"
        [[ " $* " == *" $f "* ]] || cp "$ORIG/$f" "$C/$f"
    done
    wine_cmd 'attrib +s c:\msdos.sys & attrib +h c:\msdos.sys & attrib +r c:\msdos.sys & attrib +r c:\autoexec.bat & attrib +h c:\config.sys' > /dev/null 2>&1
}

# Attribute letters other than A (archive), sorted, of file $1 in the output
# $2 of state().
attr_letters() {
    grep -iF "c:\\$1" <<< "$2" | sed 's/[Cc]:\\.*//' | tr -cd 'SHR' | fold -w1 | sort | tr -d '\n'
}

# Contents and attributes of the three files; "absent" for a missing one.
# The attributes come from Wine's attrib, which names each file in its
# output, also a missing one. Should it not, the read failed: state() then
# says so on the error output, with what Wine said there, and fails, so that
# a failed read never passes for the state of the files.
state() {
    local f attribs errors rc=0
    for f in "${STARTUP_FILES[@]}"; do
        if [ -e "$C/$f" ]; then echo "$f $(md5sum < "$C/$f" | cut -c1-32)"; else echo "$f absent"; fi
    done
    errors=$(mktemp)
    attribs=$(wine_cmd 'attrib c:\msdos.sys & attrib c:\autoexec.bat & attrib c:\config.sys' 2> "$errors")
    for f in "${STARTUP_FILES[@]}"; do
        grep -qiF "c:\\$f" <<< "$attribs" && continue
        echo "     attrib gave no line for c:\\$f; Wine's error output: $(tr -d '\r' < "$errors" | tr '\n' ' ')" >&2
        rc=1
    done
    rm -f "$errors"
    echo "$attribs"
    return $rc
}

# The sandbox as the wizard leaves it before staging: the staged logo in the
# utility directory and the work directories; a flash step that records its
# argument; Windows 95/98's c:\windows\command with attrib in it.
prepare_staging() {
    write_originals
    install_originals
    printf 'BM staged logo' > "$UTILITY/BIOS.bmp"
    printf '@echo off\r\necho %%1> c:\\flashed.txt\r\n' > "$UTILITY/FLASHSTP.BAT"
    mkdir -p "$WORK" "$C/temp/BiosP/BmpDir" "$C/windows/command"
    cp "$C/windows/system32/attrib.exe" "$C/windows/command/attrib.exe"
}

# Makes the sandbox look like Windows 95/98 to the scripts: no OS variable.
look_like_windows_9x() {
    wine reg delete 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' /v OS /f > /dev/null
}

# The sandbox as the wizard leaves it before staging on Windows 95/98;
# ORIGINAL_STATE holds the user's files in it.
windows_9x_sandbox() {
    make_sandbox
    prepare_staging
    look_like_windows_9x
    ORIGINAL_STATE=$(state) || { fail "set-up: the user's files read back"; finish; exit; }
}

# Runs the staging; STAGED holds the first line of prog.txt, which is then
# deleted, as the wizard deletes it.
stage() {
    local out rc
    out=$(launch "$(wizard_line win98Set.bat '  ')" 2>&1)
    rc=$?
    if [ -f "$WORK/prog.txt" ]; then STAGED=$(first_line "$WORK/prog.txt"); rm -f "$WORK/prog.txt"
    else STAGED="(no prog.txt; exit code $rc; output: $(tr -d '\r' <<< "$out" | tr '\n' ' ' | cut -c1-300))"; fi
}
# The MS-DOS side as far as Wine runs it: cycle.bat, to which the cycle's
# autoexec.bat hands over, with the reboot stand-in in place of reboot.com.
# It is started directly: Wine's cmd keeps the batch file it began with open,
# so autoexec.bat could not be replaced under it, while MS-DOS reads a batch
# file line by line. CYCLE_SAID holds what it showed, on one line.
run_cycle() {
    : "${REBOOT_STANDIN_EXE:?}"
    cp "$REBOOT_STANDIN_EXE" "$WORK/reboot.com"
    rm -f "$C/rebooted.txt" "$C/flashed.txt"
    CYCLE_SAID=$(launch 'c:\temp\BiosP\utility\cycle.bat' 2>&1 | tr -d '\r' | tr '\n' ' ')
}
restarted() { test -e "$C/rebooted.txt"; }

# The result that the staging and recovery keep for the user.
last_result() { first_line "$WORK/LAST.TXT" 2>/dev/null; }

# The wizard's Exit: the staged recover.bat started directly.
recover_staged() { launch 'c:\temp\BiosP\utility\recover.bat' > /dev/null 2>&1; }
# The user's way: the install directory's recover.bat.
recover_installed() { launch "\"$INSTALL_WIN\\utility\\recover.bat\"" > /dev/null 2>&1; }

# The user's three files are back byte for byte, with their attributes as in
# ORIGINAL_STATE, which the test takes once the originals are in place.
# Says what differs, for the test's log.
same_as_originals() {
    local f now
    for f in "${STARTUP_FILES[@]}"; do
        cmp -s "$ORIG/$f" "$C/$f" || { echo "     $f differs from the original"; return 1; }
    done
    now=$(state)
    [ "$now" = "$ORIGINAL_STATE" ] && return 0
    diff <(echo "$ORIGINAL_STATE") <(echo "$now") | sed 's/^/     /'
    return 1
}
no_saved_set() { ! [ -e "$SAVED/saved.flg" ] && [ -z "$(ls -A "$SAVED" 2>/dev/null)" ]; }
contains() { grep -q -- "$2" <<< "$1"; }
lacks() { ! grep -q -- "$2" <<< "$1"; }
file_has_line() { tr -d '\r' < "$1" | grep -qxF -- "$2"; }
