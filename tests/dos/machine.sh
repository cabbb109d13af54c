# A Windows 95/98 machine on the DOS bed, as far as the utility scripts see it: the user's start-up
# files, C:\WINDOWS\COMMAND with FIND, ATTRIB and XCOPY, the install tree, and the steps that the wizard,
# Windows and the user take. Sourced after bed.sh, with TREE set to the install tree
# (Bootcrest.exe's directory) whose utility directory is under test.
#
# Installed at C:\PROGRA~1\BOOTCR~1, the short name of C:\Program Files\Bootcrest (FreeDOS has no
# long names); the wizard names it in double quotes, and so do the tests.

INSTALL='C:\PROGRA~1\BOOTCR~1'
WORK='TEMP\BIOSP\UTILITY'
STARTUP_FILES=(MSDOS.SYS CONFIG.SYS AUTOEXEC.BAT)

# The user's originals, written to $1 (a host directory): a Windows 98 MSDOS.SYS (over 1024 bytes,
# as Windows requires), an AUTOEXEC.BAT with bytes after a Ctrl-Z (a text-mode copy would stop
# there) that ends in the bed's mark of the user's own start, a CONFIG.SYS without a final line
# end, and an empty file for the "empty" variants.
write_originals() {
    local dir=$1
    mkdir -p "$dir"
    {
        printf '[Paths]\r\nWinDir=C:\\WINDOWS\r\nWinBootDir=C:\\WINDOWS\r\nHostWinBootDrv=C\r\n\r\n'
        printf '[Options]\r\nBootMulti=1\r\nBootGUI=1\r\nDoubleBuffer=1\r\nNetwork=1\r\nWinVer=4.10.2222\r\n'
        printf ';\r\n;The following lines are required for compatibility with other programs.\r\n'
        printf ';Do not remove them (MSDOS.SYS needs to be >1024 bytes).\r\n'
        for letter in a b c d e f g h i j k l m n o p q; do
            printf ';%s%s\r\n' "$(printf 'x%.0s' $(seq 69))" "$letter"
        done
    } > "$dir/MSDOS.SYS"
    printf '@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T4\r\nPATH C:\\WINDOWS;C:\\WINDOWS\\COMMAND\r\n' > "$dir/AUTOEXEC.BAT"
    printf 'ECHO user>>C:\\BED\\USER.TXT\r\n\x1aREM old\r\n' >> "$dir/AUTOEXEC.BAT"
    printf 'DEVICE=C:\\WINDOWS\\HIMEM.SYS\r\nDOS=HIGH,UMB\r\nFILES=40' > "$dir/CONFIG.SYS"
    : > "$dir/EMPTY"
}

# copy_utility DIR DOSDIR: the files of the install tree's utility directory into DOSDIR on DIR's
# drive C:, but its Windows programs, which are nothing for DOS.
copy_utility() {
    local f
    for f in "$TREE"/utility/*; do
        case ${f##*/} in *.exe) continue ;; esac
        bed_copy_in "$1" "$f" "$2\\${f##*/}"
    done
}

# machine_new DIR [FILE=VARIANT...]: a fresh bed with a Windows 98 machine on it. Each start-up
# file is the user's original with its usual attributes (MSDOS.SYS system, hidden and read-only;
# the others archive only) unless a VARIANT says otherwise: "absent", "empty" or attribute flags
# such as "+h+s+r". The originals and the attributes laid in are kept in DIR/orig for check_user_files.
# With no VARIANT and MACHINE_BASE naming a machine made so, DIR becomes a copy of that one.
machine_new() {
    local dir=$1
    shift
    if [ $# -eq 0 ] && [ -n "${MACHINE_BASE:-}" ] && [ -f "$MACHINE_BASE/disk.img" ]; then
        bed_clone "$MACHINE_BASE" "$dir"
        return
    fi
    bed_new "$dir"
    write_originals "$dir/orig"
    bed_mkdir "$dir" 'WINDOWS'
    bed_mkdir "$dir" 'WINDOWS\COMMAND'
    bed_mkdir "$dir" 'WINDOWS\TEMP'
    bed_copy_in "$dir" "$BED_FREEDOS/FIND.COM" 'WINDOWS\COMMAND\FIND.COM'
    bed_copy_in "$dir" "$BED_FREEDOS/ATTRIB.COM" 'WINDOWS\COMMAND\ATTRIB.COM'
    bed_copy_in "$dir" "$BED_FREEDOS/XCOPY.EXE" 'WINDOWS\COMMAND\XCOPY.EXE'
    bed_mkdir "$dir" 'PROGRA~1'
    bed_mkdir "$dir" "${INSTALL#C:\\}"
    bed_mkdir "$dir" "${INSTALL#C:\\}\\UTILITY"
    copy_utility "$dir" "${INSTALL#C:\\}\\UTILITY"
    # What the wizard leaves before staging: the chosen logo as BIOS.BMP and the work directories.
    bed_copy_in "$dir" "$TREE/utility/template.bmp" "${INSTALL#C:\\}\\UTILITY\\BIOS.BMP"
    bed_mkdir "$dir" 'TEMP'
    bed_mkdir "$dir" 'TEMP\BIOSP'
    bed_mkdir "$dir" "$WORK"
    bed_mkdir "$dir" 'TEMP\BIOSP\BMPDIR'
    write_flash_step "$dir"

    # What Windows 98's IO.SYS sets before the start-up files run, in the 256 bytes of a shell
    # without /E.
    printf '%s\n' "$IO_SYS_ENVIRONMENT" | bed_dos_text | bed_write "$dir" 'BED\START.BAT'

    declare -A variant=([MSDOS.SYS]='+s+h+r' [CONFIG.SYS]='' [AUTOEXEC.BAT]='')
    local word f
    for word in "$@"; do variant[${word%%=*}]=${word#*=}; done
    : > "$dir/orig/layout"
    for f in "${STARTUP_FILES[@]}"; do
        case ${variant[$f]} in
            absent) echo "$f absent" >> "$dir/orig/layout"; continue ;;
            empty) cp "$dir/orig/EMPTY" "$dir/orig/$f" ;;
        esac
        bed_copy_in "$dir" "$dir/orig/$f" "$f"
        local flags=''
        [ "${variant[$f]}" = empty ] || flags=$(sed 's/\([+-]\)/ \1/g' <<< "${variant[$f]}")
        # shellcheck disable=SC2086
        [ -z "$flags" ] || bed_set_attributes "$dir" "$f" $flags
        echo "$f $(bed_attributes "$dir" "$f")" >> "$dir/orig/layout"
    done
}

IO_SYS_ENVIRONMENT='@echo off
set TMP=C:\WINDOWS\TEMP
set TEMP=C:\WINDOWS\TEMP
set PROMPT=$p$g
set winbootdir=C:\WINDOWS
set PATH=C:\WINDOWS;C:\WINDOWS\COMMAND
set windir=C:\WINDOWS'

# fill_start_environment DIR: the starts of the machine begin with their environment nearly full.
fill_start_environment() {
    printf '%s\n%s\n' "$IO_SYS_ENVIRONMENT" "$FILL_ENVIRONMENT" | bed_dos_text | bed_write "$1" 'BED\START.BAT'
}

# write_flash_step DIR: the flash step of the maker's tools in the install tree; here one that
# records each run and its argument in C:\BED\FLASHES.TXT.
write_flash_step() {
    printf '@echo off\r\necho flash %%1>>C:\\BED\\FLASHES.TXT\r\n' | bed_write "$1" "${INSTALL#C:\\}\\UTILITY\\FLASHSTP.BAT"
}

# The environment of a DOS box of Windows 98, which the wizard's c:\command.com /c inherits.
DOS_BOX_ENVIRONMENT='set TMP=C:\WINDOWS\TEMP
set TEMP=C:\WINDOWS\TEMP
set PROMPT=$p$g
set winbootdir=C:\WINDOWS
set PATH=C:\WINDOWS;C:\WINDOWS\COMMAND
set windir=C:\WINDOWS'

# Variables that fill an environment up to its last few bytes (the SETs that no longer fit fail).
FILL_ENVIRONMENT='set BCFILL1=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set BCFILL2=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set BCFILL3=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set BCFILL4=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set BCFILL5=xxxxxxxxxxxxxxxxxxxx
set BCFILL6=xxxxxxxxxx
set BCFILL7=xxxxx
set BCFILL8=x
set BCFILL9=x'

# stage DIR [full] [SCRIPT]: runs the staging as the wizard does, in a DOS box: c:\command.com /c
# with the install directory in double quotes. "full" fills the DOS box's environment first.
# SCRIPT (a C:\ path) runs in place of the installed win98Set.bat.
stage() {
    bed_run "$1" < <(staging_box "${@:2}")
}

# staging_box [full] [SCRIPT]: the DOS box of stage, as a batch file on standard output.
staging_box() {
    local fill="" script="\"$INSTALL\"\\utility\\win98Set.bat"
    [ "${1:-}" = full ] && fill=$FILL_ENVIRONMENT
    [ -z "${2:-}" ] || script=$2
    cat <<EOF
@echo off
$DOS_BOX_ENVIRONMENT
$fill
C:\\COMMAND.COM /C $script  "$INSTALL"
EOF
}

# recover DIR [SCRIPT]: runs the recovery script of the work directory (or SCRIPT) in a DOS box.
recover() {
    local script=${2:-C:\\TEMP\\BIOSP\\UTILITY\\RECOVER.BAT}
    bed_run "$1" <<EOF
@echo off
$DOS_BOX_ENVIRONMENT
C:\\COMMAND.COM /C $script
EOF
}

# restart DIR: the computer restarts and starts as its start-up files say, restart after restart,
# until a start ends without one (at most four starts). Sets STARTS to the number of starts.
restart() {
    local dir=$1
    STARTS=0
    while [ $STARTS -lt 4 ]; do
        STARTS=$((STARTS + 1))
        bed_boot "$dir"
        [ "$BED_END" = restart ] || return 0
    done
}

# The first line of a text file on the bed, without its line end; empty when there is none.
first_line() { bed_read "$1" "$2" | head -n 1 | tr -d '\r'; }

flash_runs() { bed_read "$1" 'BED\FLASHES.TXT' | grep -c '^flash' || true; }

# check_user_files DIR: fails, saying what differs, unless the three start-up files on C: are the
# user's originals byte for byte with their attributes (or absent where they were absent).
check_user_files() {
    local dir=$1 f want got rc=0
    while read -r f want; do
        got=$(bed_attributes "$dir" "$f")
        if [ "$want" = absent ]; then
            [ "$got" = missing ] || { echo "  C:\\$f should be absent, but it is there"; rc=1; }
            continue
        fi
        if [ "$got" = missing ]; then
            echo "  C:\\$f is LOST"
            rc=1
            continue
        fi
        [ "$got" = "$want" ] || { echo "  C:\\$f has attributes '$got', the user's had '$want'"; rc=1; }
        if ! bed_read "$dir" "$f" | cmp -s - "$dir/orig/$f"; then
            echo "  C:\\$f differs from the user's: $(bed_read "$dir" "$f" | head -c 120 | tr '\r\n' '  ')"
            rc=1
        fi
    done < "$dir/orig/layout"
    return $rc
}

# is_cycle_file DIR FILE: the file on C: is one that the staging wrote (it holds the cycle's mark).
is_cycle_file() { bed_read "$1" "$2" | grep -q 'Bootcrest logo cycle'; }
