#!/usr/bin/env bash
# The utility scripts of an install tree under a real DOS (the bed: FreeDOS in qemu), case by case.
#   cycle_cases.sh TREE list          the names of the cases, one a line
#   cycle_cases.sh TREE run NAME DIR  runs one case in the work directory DIR; exit 0 when it passed
#   cycle_cases.sh TREE prepare DIR   makes DIR/base and DIR/staged, which cases copy when
#                                     MACHINE_BASE and MACHINE_STAGED name them
# Every case ends with the user's start-up files checked byte for byte with their attributes.
#
# What the bed cannot show (FreeDOS 1.2's FreeCOM is not MS-DOS 7's COMMAND.COM):
#  - long file names: the install directory is its short name C:\PROGRA~1\BOOTCR~1, in quotes;
#  - FreeCOM's IF EXIST does not take a quoted path, so the scripts never test one (MS-DOS 7's may);
#  - MS-DOS 7's COPY skips a file of 0 bytes and files that are hidden or system even when named;
#    FreeCOM copies them: the scripts allow for MS-DOS 7, the bed shows only that they also work here;
#  - VER names FreeCOM, never Windows ME: the refusal of Windows ME is not shown;
#  - FreeCOM starts no program by a quoted path such as "C:\PROGRA~1\BOOTCR~1"\utility\x.exe (it
#    calls a batch file so), and no Windows program at all: the probe's helper does not run;
#  - MSDOS.SYS means nothing to FreeDOS: a start runs AUTOEXEC.BAT whatever BootGUI says, so a start
#    into Windows is a start that runs the user's AUTOEXEC.BAT to its end;
#  - the staging keeps the user's files with XCOPY /H: the bed runs FreeDOS's XCOPY, which copies
#    them byte for byte with their attributes, as Windows 95/98's does;
#  - FreeCOM's COPY never asks before it overwrites, not even with /-y or COPYCMD=/-Y: a copy
#    without /y that MS-DOS 7's would stop at to ask does not stop here.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
TREE=$1
source "$HERE/bed.sh"
source "$HERE/machine.sh"

FAILED=0
fail() { echo "  FAILED: $*"; FAILED=1; }
expect() {  # expect WHAT COMMAND...
    local what=$1
    shift
    "$@" || fail "$what"
}

prog_line() { first_line "$1" "$WORK\\PROG.TXT"; }
last_line() { first_line "$1" "$WORK\\LAST.TXT"; }

# staged_ok DIR: the staging reported success and the three files on C: are the cycle's.
staged_ok() {
    local dir=$1 line f
    line=$(prog_line "$dir")
    [[ $line == OK* ]] || { fail "staging: prog.txt says \"$line\" (LAST.TXT: \"$(last_line "$dir")\")"; return 1; }
    for f in "${STARTUP_FILES[@]}"; do
        is_cycle_file "$dir" "$f" || fail "staging: C:\\$f is not the cycle's"
    done
}

recovered_ok() {
    local line
    line=$(last_line "$1")
    [[ $line == "Recovery OK"* ]] || fail "recovery: LAST.TXT says \"$line\""
}

user_files() { check_user_files "$1" || fail "the user's start-up files are not as they were (above)"; }

user_started() {
    local dir=$1
    bed_read "$dir" 'BED\STARTS.TXT' | grep -q start || fail "the machine did not reach the user's own start"
    if grep -q '^AUTOEXEC.BAT A' "$dir/orig/layout" && [ -s "$dir/orig/AUTOEXEC.BAT" ]; then
        bed_read "$dir" 'BED\USER.TXT' | grep -q user || fail "the user's AUTOEXEC.BAT did not run"
    fi
}

flashed() {  # flashed DIR N
    local n
    n=$(flash_runs "$1")
    [ "$n" = "$2" ] || fail "the flash step ran $n times, not $2"
}

# cycle_ran_once DIR: the machine restarts into the cycle, which flashes once and restores, and then
# starts as the user's own.
cycle_ran_once() {
    local dir=$1
    restart "$dir"
    user_started "$dir"
    flashed "$dir" 1
    user_files "$dir"
}

# Stage, then recover by hand in a DOS box.
case_stage_recover() {
    local dir=$1
    shift
    machine_new "$dir" "$@"
    stage "$dir"
    staged_ok "$dir"
    recover "$dir"
    recovered_ok "$dir"
    user_files "$dir"
    flashed "$dir" 0
}

# The whole cycle: stage, restart into the cycle (flash step, restore, restart), the user's start.
case_cycle() {
    local dir=$1
    shift
    machine_new "$dir" "$@"
    stage "$dir"
    staged_ok "$dir"
    restart "$dir"
    [ "$STARTS" -eq 2 ] || fail "expected the cycle's start and the user's, saw $STARTS starts"
    user_started "$dir"
    flashed "$dir" 1
    user_files "$dir"
    [ "$(bed_read "$dir" 'BED\FLASHES.TXT' | tr -d '\r')" = 'flash c:\temp\BiosP\utility\bios.bmp' ] ||
        fail "the flash step's argument: $(bed_read "$dir" 'BED\FLASHES.TXT')"
}

# The cycle's starts and the DOS box with their environments nearly full.
case_full_environment() {
    local dir=$1
    machine_new "$dir"
    fill_start_environment "$dir"
    stage "$dir" full
    staged_ok "$dir"
    cycle_ran_once "$dir"
}

# A DIRCMD of the user's own changes no dir of the scripts.
case_dircmd() {
    local dir=$1
    machine_new "$dir"
    DOS_BOX_ENVIRONMENT+=$'\nset DIRCMD=/S /W /O:-N'
    stage "$dir"
    staged_ok "$dir"
    recover "$dir"
    recovered_ok "$dir"
    user_files "$dir"
}

# Staging twice keeps the user's files, not the cycle's; the cycle then flashes once.
case_stage_twice() {
    local dir=$1
    machine_new "$dir"
    stage "$dir"
    staged_ok "$dir"
    bed_delete "$dir" "$WORK\\PROG.TXT"
    stage "$dir"
    staged_ok "$dir"
    cycle_ran_once "$dir"
}

# A staging that fails changes nothing; one after it stages as usual.
case_after_failed() {
    local dir=$1
    machine_new "$dir" AUTOEXEC.BAT=+h CONFIG.SYS=absent
    bed_delete "$dir" "${INSTALL#C:\\}\\UTILITY\\FLASHSTP.BAT"
    stage "$dir"
    [[ $(prog_line "$dir") == "FAIL: the flash step FLASHSTP.BAT is missing"* ]] ||
        fail "without a flash step: prog.txt says \"$(prog_line "$dir")\""
    user_files "$dir"
    bed_delete "$dir" "$WORK\\PROG.TXT"
    write_flash_step "$dir"
    stage "$dir"
    staged_ok "$dir"
    cycle_ran_once "$dir"
}

# A machine that is not Windows 95/98 is refused and left as it is.
case_refused() {
    local dir=$1 what=$2 expected="${*:3}"
    machine_new "$dir"
    case $what in
        nt) DOS_BOX_ENVIRONMENT+=$'\nset OS=Windows_NT' ;;
        msdos-sys) printf 'binary\x00start-up data' > "$dir/orig/MSDOS.SYS"
                   bed_copy_in "$dir" "$dir/orig/MSDOS.SYS" MSDOS.SYS
                   bed_set_attributes "$dir" MSDOS.SYS +s +h +r ;;
    esac
    stage "$dir"
    [[ $(prog_line "$dir") == "$expected"* ]] || fail "prog.txt says \"$(prog_line "$dir")\", not \"$expected...\""
    [ "$(last_line "$dir")" = "$(prog_line "$dir")" ] || fail "LAST.TXT does not keep the result"
    user_files "$dir"
}

# A restore that fails: the computer stays at the prompt with the way to finish; the next start
# does not flash again; once the kept set is whole again, recover.bat by hand finishes.
case_failing_restore() {
    local dir=$1
    machine_new "$dir"
    stage "$dir"
    staged_ok "$dir"
    local kept
    kept=$(mktemp)
    bed_read "$dir" "$WORK\\SAVED\\CONFIG.SYS" > "$kept"
    bed_delete "$dir" "$WORK\\SAVED\\CONFIG.SYS"
    bed_boot "$dir"
    [ "$BED_END" = off ] || fail "with a restore that fails the computer restarted ($BED_END)"
    grep -q 'RECOVER.BAT once more' "$dir/screen.txt" || fail "no message on how to finish by hand"
    # Windows may start once the cycle ends: the message waits for a key first.
    [ -s "$dir/keys.txt" ] || fail "the message on how to finish by hand did not wait for a key"
    bed_boot "$dir"
    [ "$BED_END" = off ] || fail "second start: the computer restarted ($BED_END)"
    flashed "$dir" 1
    bed_copy_in "$dir" "$kept" "$WORK\\SAVED\\CONFIG.SYS"
    rm -f "$kept"
    recover "$dir"
    recovered_ok "$dir"
    user_files "$dir"
    bed_delete "$dir" 'BED\STARTS.TXT'
    restart "$dir"
    user_started "$dir"
    flashed "$dir" 1
}

# A flash step that does not come back to the cycle: switched off while it runs ("off"), or one
# that hands over to another batch file without call ("chain"; FreeCOM then goes back to the
# cycle, which MS-DOS 7 may not). The next start restores without flashing again.
case_flash_no_return() {
    local dir=$1 how=$2 last
    machine_new "$dir"
    if [ "$how" = off ]; then last='C:\BED\OFF.COM'; else last='c:\temp\BiosP\utility\MORE.BAT'; fi
    printf '@echo off\r\necho flash %%1>>C:\\BED\\FLASHES.TXT\r\n%s\r\n' "$last" |
        bed_write "$dir" "${INSTALL#C:\\}\\UTILITY\\FLASHSTP.BAT"
    printf '@echo off\r\necho more>>C:\\BED\\MORE.TXT\r\n' | bed_write "$dir" "${INSTALL#C:\\}\\UTILITY\\MORE.BAT"
    stage "$dir"
    staged_ok "$dir"
    bed_boot "$dir"
    if [ "$how" = off ]; then
        [ "$BED_END" = off ] || fail "switched off in the flash step, yet the computer restarted ($BED_END)"
    fi
    [ "$BED_END" = restart ] && bed_boot "$dir"
    [ "$BED_END" = off ] && restart "$dir"
    flashed "$dir" 1
    user_started "$dir"
    user_files "$dir"
}

# The probe's result appears whole, by a rename in the utility directory, in place of one left
# over, and its temporary files (c:\temp\bvprobe.tmp, bversion.tmp in the utility directory) go.
# FreeCOM starts no program by a quoted path, so the helper does not run here: the result is the
# line end that the script adds, as when the helper does not run at all.
case_probe() {
    local dir=$1 utility=${INSTALL#C:\\}\\UTILITY
    machine_new "$dir"
    printf 'stale result' | bed_write "$dir" "$utility\\BVERSION.TXT"
    printf 'stale part' | bed_write "$dir" "$utility\\BVERSION.TMP"
    bed_run "$dir" <<EOF
@echo off
$DOS_BOX_ENVIRONMENT
C:\\COMMAND.COM /C "$INSTALL"\\utility\\proj0000.bat "$INSTALL"
EOF
    local result
    result=$(bed_read "$dir" "$utility\\BVERSION.TXT" | od -An -c | tr -s ' \n' ' ')
    [ "$result" = ' \r \n ' ] || fail "BVersion.txt is not the script's line end alone: \"$result\""
    ! bed_exists "$dir" "$utility\\BVERSION.TMP" || fail "bversion.tmp is left in the utility directory"
    ! bed_exists "$dir" 'TEMP\BVPROBE.TMP' || fail "c:\\temp\\bvprobe.tmp is left"
}

# The lines of SCRIPT (a host file) after which a power loss leaves a new state on disk: those that
# make, remove, write, rename, move or copy a file or directory, change attributes, redirect output
# to a file or call a script that may do so, up to the line that holds LAST (the script's success;
# the lines after it are its failures' and its report's). Fails, saying so, when no line holds LAST.
writing_lines() {
    tr -d '\r' < "$1" | awk -v last="$2" -v file="$1" '
        done { next }
        index($0, last) { done = 1 }
        { line = tolower($0); n = NR }
        line ~ /^[ \t@]*rem([ \t]|$)/ || line ~ /^[ \t]*:/ || line ~ /^[ \t]*$/ { next }
        { gsub(/>>? *nul([ \t]|$)/, " ", line) }
        line ~ /^[ \t@]*echo[ \t.]/ && line !~ />/ { next }
        line ~ />/ { print n; next }
        line ~ /(^|[ \t@\\])(md|mkdir|rd|rmdir|copy|xcopy|move|del|erase|deltree|ren|rename|attrib|call)(\.com|\.exe)?([ \t\/]|$)/ { print n }
        END {
            if (!done) {
                printf "%s: no line holds \"%s\", the end of its cut list\n", file, last > "/dev/stderr"
                exit 2
            }
        }'
}

# after_power_loss DIR: the machine starts again, whatever its start-up files start, restart
# after restart, with nothing done by hand. The user's own start is reached with nothing lost,
# attributes included, and the flash step has run at most once.
after_power_loss() {
    local dir=$1 runs
    restart "$dir"
    user_started "$dir"
    user_files "$dir"
    runs=$(flash_runs "$dir")
    [ "$runs" -le 1 ] || fail "the flash step ran $runs times"
}

# Power loss in the staging after line N, then the starts that follow, nothing done by hand.
case_staging_cut() {
    local dir=$1 n=$2
    machine_new "$dir"
    head -n "$n" "$TREE/utility/win98Set.bat" | bed_write "$dir" 'BED\CUT.BAT'
    stage "$dir" '' 'C:\BED\CUT.BAT'
    after_power_loss "$dir"
}

# A staging stopped while it keeps the user's files, then a staging again, straight away: it
# keeps them afresh.
case_restage_after_cut() {
    local dir=$1 n
    n=$(tr -d '\r' < "$TREE/utility/win98Set.bat" | grep -n -m1 '^call clearatt.bat' | cut -d: -f1)
    machine_new "$dir"
    head -n "$n" "$TREE/utility/win98Set.bat" | bed_write "$dir" 'BED\CUT.BAT'
    stage "$dir" '' 'C:\BED\CUT.BAT'
    stage "$dir"
    staged_ok "$dir"
    recover "$dir"
    recovered_ok "$dir"
    user_files "$dir"
}

# What a staging of the earlier scripts left when it stopped while the attributes of the user's
# files were cleared for their copy: its files in the work directory, SAVED\clear.flg, its
# attribs.bat (every line for every file) and MSDOS.SYS without its attributes. A staging now
# gives them back before it keeps the files.
case_earlier_cleared() {
    local dir=$1
    machine_new "$dir"
    copy_utility "$dir" "$WORK"
    bed_mkdir "$dir" "$WORK\SAVED"
    printf '%s\r\n' "rem Attributes of the user's start-up files." 'attrib +r c:\msdos.sys' \
        'attrib +s +h c:\msdos.sys' 'attrib +s c:\msdos.sys' 'attrib +h c:\msdos.sys' 'rem complete' |
        bed_write "$dir" "$WORK\SAVED\ATTRIBS.BAT"
    printf 'The attributes of the start-up files are cleared.\r\n' | bed_write "$dir" "$WORK\SAVED\CLEAR.FLG"
    bed_set_attributes "$dir" MSDOS.SYS -s -h -r
    stage "$dir"
    staged_ok "$dir"
    cycle_ran_once "$dir"
}

# machine_staged DIR: a machine with the user's usual files, staged (a copy of MACHINE_STAGED when
# that names one).
machine_staged() {
    local dir=$1
    if [ -n "${MACHINE_STAGED:-}" ] && [ -f "$MACHINE_STAGED/disk.img" ]; then
        bed_clone "$MACHINE_STAGED" "$dir"
        return
    fi
    machine_new "$dir"
    stage "$dir"
    staged_ok "$dir"
}

# cut_recover DIR N [off]: the work directory's recover.bat becomes its first N lines (and, with
# "off", a power-off right after them); the full one is kept in DIR/recover.full for uncut_recover.
cut_recover() {
    local dir=$1 n=$2
    bed_read "$dir" "$WORK\\RECOVER.BAT" > "$dir/recover.full" || fail "no RECOVER.BAT in the work directory"
    { head -n "$n" "$dir/recover.full"
      [ "${3:-}" != off ] || printf 'C:\\BED\\OFF.COM\r\n'; } | bed_write "$dir" "$WORK\\RECOVER.BAT"
}
uncut_recover() { bed_copy_in "$1" "$1/recover.full" "$WORK\\RECOVER.BAT"; }

# Power loss in recover.bat after line N, run by hand under Windows: then the starts that follow,
# nothing more done by hand. (A power loss in the cycle's own restore: case_cycle_cut.)
case_recover_cut() {
    local dir=$1 n=$2
    machine_staged "$dir"
    cut_recover "$dir" "$n"
    recover "$dir"
    uncut_recover "$dir"
    after_power_loss "$dir"
}

# Power loss in the cycle's restore right after line N of recover.bat, and nothing done by hand:
# the starts that follow end at the user's own, with the user's files and attributes, and the
# flash step has run once. A kept set still marked then is noted (a later staging undoes it).
case_cycle_cut() {
    local dir=$1 n=$2
    machine_staged "$dir"
    cut_recover "$dir" "$n" off
    bed_boot "$dir"
    uncut_recover "$dir"
    bed_delete "$dir" 'BED\STARTS.TXT'
    bed_delete "$dir" 'BED\USER.TXT'
    cycle_ran_once "$dir"
    ! bed_exists "$dir" "$WORK\\SAVED\\SAVED.FLG" ||
        echo "  NOTE: after the user's start the kept set is still marked (SAVED\\saved.flg)"
}

# The lines of recover.bat where the cycle's restore is cut: its writing lines, from the first
# that changes a start-up file on C:, that change a start-up file or the kept set's attribs.bat or
# marker. Those that make a start-up file empty or delete it are left out: the usual machine,
# which these cuts start from, takes neither. So is an attrib right after one on the same files
# with other switches: FreeDOS's attrib applies every switch of the first, so a cut after the
# second leaves the disk as a cut after the first does.
restore_cut_lines() {
    local lines
    lines=$(writing_lines "$1" "$2") || return 1
    # shellcheck disable=SC2086
    tr -d '\r' < "$1" | awk -v want=" $(echo $lines) " 'index(want, " " NR " ") {
        line = tolower($0)
        if (line ~ /c:\\(msdos\.sys|config\.sys|autoexec\.bat)/) restoring = 1
        files = ""
        if (line ~ /attrib /) { files = line; gsub(/[+-][ahrs]|>.*|[ \t]/, "", files) }
        again = files != "" && files == last_files
        last_files = files
        if (restoring && !again && line ~ /c:\\(msdos\.sys|config\.sys|autoexec\.bat)|attribs\.bat|saved\.flg/ &&
            line !~ /type +nul|del +c:\\/) print NR }'
}

# small_tree DIR: the install tree of DIR's machine holds a logo of one cluster and no template,
# so that the staging's copies of it are small.
small_tree() {
    local dir=$1 utility=${INSTALL#C:\\}\\UTILITY
    head -c "$(bed_cluster_bytes "$dir")" "$TREE/utility/template.bmp" | bed_write "$dir" "$utility\\BIOS.BMP"
    bed_delete "$dir" "$utility\\TEMPLATE.BMP"
}

# measure_need BASE STAGED: the clusters that a staging of the machine BASE needs free, STAGED
# being the same machine after a successful staging: what the staging leaves written, and the
# install tree's utility directory, which it copies to NEW on the way.
measure_need() {
    echo $(( $(bed_free_clusters "$1") - $(bed_free_clusters "$2") +
             $(bed_clusters "$1" "${INSTALL#C:\\}\\UTILITY") ))
}

# staging_need DIR KIND: sets NEED to the clusters that a staging needs on the usual machine with
# the usual install tree (KIND "usual") or with small_tree's ("small"): as prepare measured it, or
# measured here on machines of its own under DIR.
staging_need() {
    local dir=$1 kind=$2 saved=${MACHINE_BASE:-/nonexistent}/../need-$2
    NEED=''
    if [ -f "$saved" ]; then
        NEED=$(cat "$saved")
        return
    fi
    machine_new "$dir/need-base"
    [ "$kind" = usual ] || small_tree "$dir/need-base"
    bed_clone "$dir/need-base" "$dir/need-staged"
    stage "$dir/need-staged"
    staged_ok "$dir/need-staged" && NEED=$(measure_need "$dir/need-base" "$dir/need-staged")
    rm -rf "$dir/need-base" "$dir/need-staged"
}

# staged_or_failed DIR: a staging either staged the cycle, which then runs through once and gives
# the user's start back, or reported "FAIL: " and a reason and left the user's files as they were.
staged_or_failed() {
    local dir=$1 line
    line=$(prog_line "$dir")
    case $line in
        OK*) staged_ok "$dir" && cycle_ran_once "$dir" ;;
        "FAIL: "?*) user_files "$dir" ;;
        *) fail "staging: prog.txt says \"$line\", neither OK nor FAIL with a reason (LAST.TXT: \"$(last_line "$dir")\")"
           user_files "$dir" ;;
    esac
}

# A staging on a full disk: drive C: keeps MARGIN clusters free beyond what a staging needs there
# (fewer when MARGIN is negative), with the usual install tree or small_tree's ("small", whose
# staging runs full while it keeps the user's files when a few clusters are short).
case_full_disk() {
    local dir=$1 kind=$2 margin=$3
    machine_new "$dir"
    [ "$kind" = usual ] || small_tree "$dir"
    staging_need "$dir" "$kind"
    [ -n "$NEED" ] || { fail "the staging's need could not be measured"; return; }
    bed_step "$dir" < <(staging_box)
    bed_fill "$dir" $((NEED + margin))
    bed_boot "$dir"
    [ "$BED_END" = off ] || fail "the staging on a full disk ended $BED_END"
    bed_delete "$dir" 'BED\STEP.BAT'
    staged_or_failed "$dir"
}

# A staging whose undo of a cycle staged before fails (its kept set lacks a file), with a
# RECOVER.TXT of an earlier run in the work directory and COPYCMD=/-Y in the DOS box, which makes
# MS-DOS's COPY ask before it overwrites unless it is given /y: the staging ends, and reports the
# failure with the recovery's own words. The start-up files stay the cycle's.
case_undo_fails() {
    local dir=$1 f
    machine_staged "$dir"
    bed_delete "$dir" "$WORK\\PROG.TXT"
    bed_delete "$dir" "$WORK\\SAVED\\CONFIG.SYS"
    printf 'recovery of an earlier run\r\n' | bed_write "$dir" "$WORK\\RECOVER.TXT"
    DOS_BOX_ENVIRONMENT+=$'\nset COPYCMD=/-Y'
    BED_BOOT_LIMIT=120 stage "$dir"
    [ "$BED_END" = off ] || fail "the staging ended $BED_END"
    local result
    result=$(bed_read "$dir" "$WORK\\PROG.TXT" | tr -d '\r')
    [[ $(head -n 1 <<< "$result") == "FAIL: the logo cycle staged before could not be undone"* ]] ||
        fail "prog.txt says \"$(head -n 1 <<< "$result")\""
    [[ $(sed -n 2p <<< "$result") == "Recovery FAIL: "?* ]] ||
        fail "prog.txt does not go on with the recovery's line: \"$(sed -n 2p <<< "$result")\""
    for f in "${STARTUP_FILES[@]}"; do
        is_cycle_file "$dir" "$f" || fail "C:\\$f is no longer the cycle's"
    done
}

# The table: name, then the case function and its arguments. Fails when a cut list cannot be made.
cases() {
    local staging recovering restoring n
    staging=$(writing_lines "$TREE/utility/win98Set.bat" 'echo>LAST.TXT OK') || return 1
    recovering=$(writing_lines "$TREE/utility/recover.bat" 'echo>LAST.TXT Recovery OK: the start-up files are restored') ||
        return 1
    restoring=$(restore_cut_lines "$TREE/utility/recover.bat" 'echo>LAST.TXT Recovery OK: the start-up files are restored') ||
        return 1
    cat <<'EOF'
both-present                 case_stage_recover
autoexec-absent              case_stage_recover AUTOEXEC.BAT=absent
config-absent                case_stage_recover CONFIG.SYS=absent
both-absent                  case_stage_recover AUTOEXEC.BAT=absent CONFIG.SYS=absent
autoexec-empty               case_stage_recover AUTOEXEC.BAT=empty
config-empty                 case_stage_recover CONFIG.SYS=empty
autoexec-hidden-system-ro    case_stage_recover AUTOEXEC.BAT=+h+s+r
config-hidden                case_stage_recover CONFIG.SYS=+h
config-system-readonly       case_stage_recover CONFIG.SYS=+s+r
msdos-sys-no-archive         case_stage_recover MSDOS.SYS=+s+h+r-a
msdos-sys-plain              case_stage_recover MSDOS.SYS=
cycle                        case_cycle
cycle-autoexec-absent        case_cycle AUTOEXEC.BAT=absent
cycle-config-empty-hidden    case_cycle CONFIG.SYS=empty AUTOEXEC.BAT=+r
full-environment             case_full_environment
dircmd                       case_dircmd
stage-twice                  case_stage_twice
after-failed-staging         case_after_failed
restage-after-cut            case_restage_after_cut
earlier-cleared              case_earlier_cleared
refused-nt                   case_refused nt FAIL: not Windows 95/98, OS is Windows_NT.
refused-msdos-sys            case_refused msdos-sys FAIL: not Windows 95/98, c:\msdos.sys lacks
failing-restore              case_failing_restore
flash-step-switched-off      case_flash_no_return off
flash-step-chains            case_flash_no_return chain
probe                        case_probe
undo-fails-copycmd           case_undo_fails
full-disk-0                  case_full_disk usual 0
full-disk-1                  case_full_disk usual 1
full-disk-2                  case_full_disk usual 2
full-disk-3                  case_full_disk usual 3
full-disk-4                  case_full_disk usual 4
full-disk-5                  case_full_disk usual 5
full-disk-short-1            case_full_disk usual -1
full-disk-short-2            case_full_disk usual -2
full-disk-small-short-8      case_full_disk small -8
full-disk-small-short-10     case_full_disk small -10
EOF
    for n in $staging; do
        printf 'staging-cut-%03d              case_staging_cut %s\n' "$n" "$n"
    done
    for n in $recovering; do
        printf 'recover-hand-cut-%03d         case_recover_cut %s\n' "$n" "$n"
    done
    for n in $restoring; do
        printf 'cycle-cut-%03d                case_cycle_cut %s\n' "$n" "$n"
    done
}

case ${2:-} in
    prepare)
        # The machines that cases copy: the usual one, and the same staged; and what a staging
        # needs free on it, with the usual install tree and with a small one.
        MACHINE_BASE='' machine_new "$3/base"
        bed_clone "$3/base" "$3/staged"
        bed_clone "$3/base" "$3/small-base"
        small_tree "$3/small-base"
        bed_clone "$3/small-base" "$3/small-staged"
        stage "$3/small-staged" > "$3/small.log" &
        stage "$3/staged"
        wait
        staged_ok "$3/staged" && measure_need "$3/base" "$3/staged" > "$3/need-usual"
        staged_ok "$3/small-staged" && measure_need "$3/small-base" "$3/small-staged" > "$3/need-small"
        rm -rf "$3/small-base" "$3/small-staged"
        exit $FAILED ;;
    list)
        table=$(cases) || exit 1
        awk '{ print $1 }' <<< "$table" ;;
    run)
        name=$3 dir=$4
        table=$(cases) || exit 2
        line=$(awk -v n="$name" '$1 == n' <<< "$table")
        [ -n "$line" ] || { echo "no case $name"; exit 2; }
        read -r _ function arguments <<< "$line"
        # shellcheck disable=SC2086
        $function "$dir" $arguments
        exit $FAILED ;;
    *) echo "usage: $0 TREE list | TREE run NAME DIR | TREE prepare DIR" >&2; exit 2 ;;
esac
