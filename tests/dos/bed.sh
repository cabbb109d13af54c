# The DOS bed: FreeDOS (tests/dos/freedos) booted in qemu-system-i386 from a disk image made with
# mtools, for running the utility scripts as a real DOS command interpreter runs them. Sourced, not
# run.
#
# A bed is a directory with a 32 MB hard disk image (one FAT16 partition, drive C:) and a blank
# floppy (drive A:, which FreeDOS's FIND reads when it is given a file name; without a disk
# there it asks "Abort, Retry, Fail?"). The bed's own files live in C:\BED:
#   FDCONFIG.SYS (C:\, read by FreeDOS instead of CONFIG.SYS) starts C:\COMMAND.COM with
#     C:\BED\BOOT.BAT as its start-up batch file and the environment size of the bed (256 bytes,
#     as MS-DOS gives a shell without /E).
#   BOOT.BAT is the machine's start. When the test has laid a C:\BED\STEP.BAT in, it runs that
#     (what the user or Windows does in this start); otherwise it does what the start-up files
#     say: it calls C:\BED\START.BAT when there is one (what the system sets before the start-up
#     files run), then C:\AUTOEXEC.BAT when there is one, and then notes the start as done in
#     C:\BED\STARTS.TXT. Either way it powers the machine off with C:\BED\OFF.COM.
#   OFF.COM writes 21h to qemu's isa-debug-exit port: qemu ends with status (21h << 1) | 1 = 67,
#     unlike its own errors (1). A restart (reboot.com) ends qemu with status 0 (-no-reboot). Any
#     other end of qemu (1 when it cannot start, for one) is a fault of the bed, not of the scripts.
# The user's CONFIG.SYS is never processed by FreeDOS here: it is data, like MSDOS.SYS.
# A PAUSE waits for a key as it does for the user: the bed presses Enter through qemu's monitor
# once the screen shows "Press any key to continue" and notes each key in DIR/keys.txt.
#
# A step of the bed that fails (mformat, mcopy, mmd, mdel, mattrib, qemu) stops the case at once
# with "BED SET-UP ERROR" and what the tool said, also from inside a pipeline: the shell that
# sourced this file ends with status 3.

BED_FREEDOS=$(cd "$(dirname "${BASH_SOURCE[0]}")/freedos" && pwd)
BED_PART_START=63              # sectors
BED_SECTORS=65520              # 65 cylinders x 16 heads x 63 sectors
# Seconds a boot may take before it counts as hung: a staging takes about 15 s on a quiet machine
# and several times that on a busy one.
BED_BOOT_LIMIT=${BED_BOOT_LIMIT:-600}
BED_OFF_STATUS=67
export MTOOLS_SKIP_CHECK=1 MTOOLS_NO_VFAT=1

BED_SHELL_PID=$$
trap 'exit 3' USR1
# bed_error WHAT [FILE]: a set-up error, with FILE's text (a tool's error output) when given; the
# case stops here.
bed_error() {
    echo "  BED SET-UP ERROR: $1"
    [ -z "${2:-}" ] || sed 's/^/    | /' "$2"
    kill -USR1 "$BED_SHELL_PID"
    exit 3
}
# bed_tool WHAT COMMAND...: runs COMMAND, its error output kept; a failure is a set-up error.
bed_tool() {
    local what=$1 err
    shift
    err=$(mktemp)
    if ! "$@" 2> "$err" >/dev/null; then
        bed_error "$what: $* failed" "$err"
    fi
    rm -f "$err"
}

bed_le32() {
    local v=$1
    printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))"
    printf "\\x$(printf %02x $(((v >> 16) & 255)))\\x$(printf %02x $(((v >> 24) & 255)))"
}

# bed_new DIR: a fresh bed in DIR with FreeDOS, the bed's boot files and nothing else on C:.
bed_new() {
    local dir=$1
    rm -rf "$dir"
    mkdir -p "$dir" || bed_error "the bed directory $dir cannot be made"
    local disk="$dir/disk.img"
    bed_tool 'the hard disk image' truncate -s $((BED_SECTORS * 512)) "$disk"
    bed_tool 'the master boot record' dd if="$BED_FREEDOS/mbr-fdisk131.bin" of="$disk" conv=notrunc status=none
    # One active FAT16 partition (type 06) from sector 63 to the end; CHS 0/1/1 to 64/15/63.
    { printf '\x80\x01\x01\x00\x06\x0f\x3f\x40'; bed_le32 $BED_PART_START
      bed_le32 $((BED_SECTORS - BED_PART_START)); } |
        bed_tool 'the partition table' dd of="$disk" bs=1 seek=446 conv=notrunc status=none
    printf '\x55\xaa' | bed_tool 'the partition table' dd of="$disk" bs=1 seek=510 conv=notrunc status=none
    bed_tool 'drive C:' mformat -i "$disk@@$((BED_PART_START * 512))" -H $BED_PART_START -t 65 -h 16 -s 63 \
        -B "$BED_FREEDOS/vbr-fat16-sys36e.bin" -v BED ::

    bed_tool 'drive A:' mformat -C -f 1440 -i "$dir/floppy.img" ::

    # The kernel without its 2-second "Press F8" pause (byte 12, the skip-config delay, 0xFF).
    bed_tool 'the kernel' cp "$BED_FREEDOS/KERNEL.SYS" "$dir/kernel.sys"
    printf '\xff' | bed_tool 'the kernel' dd of="$dir/kernel.sys" bs=1 seek=12 conv=notrunc status=none
    bed_copy_in "$dir" "$dir/kernel.sys" 'KERNEL.SYS'
    rm "$dir/kernel.sys"
    bed_copy_in "$dir" "$BED_FREEDOS/COMMAND.COM" 'COMMAND.COM'
    bed_mkdir "$dir" 'BED'
    # mov al,21h; out 0F4h,al; int 20h
    printf '\xb0\x21\xe6\xf4\xcd\x20' | bed_write "$dir" 'BED\OFF.COM'
    bed_set_environment "$dir" 256
    bed_dos_text <<'EOF' | bed_write "$dir" 'BED\BOOT.BAT'
@echo off
if exist C:\BED\STEP.BAT goto step
if exist C:\BED\START.BAT call C:\BED\START.BAT
if exist C:\AUTOEXEC.BAT call C:\AUTOEXEC.BAT
echo start>>C:\BED\STARTS.TXT
C:\BED\OFF.COM
:step
call C:\BED\STEP.BAT
C:\BED\OFF.COM
EOF
    # The serial console port for SeaBIOS: what DOS shows is written to the serial log.
    printf '\xf8\x03' > "$dir/sercon-port"
}

# bed_clone FROM DIR: DIR becomes a copy of the bed FROM, as it is now.
bed_clone() {
    rm -rf "$2"
    mkdir -p "$2" || bed_error "the bed directory $2 cannot be made"
    bed_tool "a copy of the bed $1" cp -r --sparse=always "$1"/. "$2"/
    rm -f "$2/screen.txt" "$2/serial.txt" "$2/qemu.err" "$2/keys.txt"
}

# bed_set_environment DIR BYTES: the environment size of the bed's shell from the next boot on.
bed_set_environment() {
    printf 'SHELL=C:\\COMMAND.COM C:\\ /E:%s /P=C:\\BED\\BOOT.BAT\r\n' "$2" | bed_write "$1" 'FDCONFIG.SYS'
}

# Text with CRLF line ends, from standard input.
bed_dos_text() { sed 's/\r*$/\r/'; }

bed_mtools_path() { local p=${1//\\//}; echo "::${p#/}"; }
bed_drive() { echo "$1/disk.img@@$((BED_PART_START * 512))"; }

# bed_write DIR DOSPATH: standard input becomes the file DOSPATH (C:\ relative, backslashes).
bed_write() {
    local tmp
    tmp=$(mktemp)
    cat > "$tmp"
    bed_copy_in "$1" "$tmp" "$2"
    rm -f "$tmp"
}

bed_copy_in() { bed_tool "C:\\$3 cannot be written" mcopy -o -i "$(bed_drive "$1")" "$2" "$(bed_mtools_path "$3")"; }
bed_exists() { mdir -b -a -i "$(bed_drive "$1")" "$(bed_mtools_path "$2")" >/dev/null 2>&1; }
# bed_mkdir DIR DOSPATH: the directory, which may be there already.
bed_mkdir() {
    bed_exists "$1" "$2" && return 0
    bed_tool "the directory C:\\$2 cannot be made" mmd -i "$(bed_drive "$1")" "$(bed_mtools_path "$2")"
}
# bed_delete DIR DOSPATH: the file is gone afterwards; it need not have been there.
bed_delete() {
    bed_exists "$1" "$2" || return 0
    bed_tool "C:\\$2 cannot be deleted" mdel -i "$(bed_drive "$1")" "$(bed_mtools_path "$2")"
}

# bed_read DIR DOSPATH: the file's bytes on standard output (fails when it is not there).
bed_read() { mtype -i "$(bed_drive "$1")" "$(bed_mtools_path "$2")" 2>/dev/null; }

# bed_attributes DIR DOSPATH: the file's DOS attributes as letters in the order A R S H (for
# example "ARSH" or "A" or ""), or "missing".
bed_attributes() {
    local out
    out=$(mattrib -i "$(bed_drive "$1")" "$(bed_mtools_path "$2")" 2>/dev/null) || { echo missing; return; }
    [ -n "$out" ] || { echo missing; return; }
    local flags=${out%%:*} letters=""
    [[ $flags == *A* ]] && letters+=A
    [[ $flags == *R* ]] && letters+=R
    [[ $flags == *S* ]] && letters+=S
    [[ $flags == *H* ]] && letters+=H
    echo "$letters"
}

# bed_set_attributes DIR DOSPATH FLAGS...: mattrib flags such as +h +s +r -a.
bed_set_attributes() {
    local dir=$1 path=$2
    shift 2
    bed_tool "the attributes of C:\\$path cannot be set" mattrib -i "$(bed_drive "$dir")" "$@" "$(bed_mtools_path "$path")"
}

# bed_press_keys DIR FD: while a boot runs, presses Enter (qemu monitor on FD) after every
# "Press any key" prompt that the screen shows, each noted in DIR/keys.txt.
bed_press_keys() {
    local dir=$1 fd=$2 seen=0 shown
    while sleep 1; do
        shown=$(grep -c 'Press any key' "$dir/serial.txt" 2>/dev/null) || shown=0
        [ "$shown" -gt "$seen" ] || continue
        sleep 1
        echo 'sendkey ret' >&"$fd"
        echo "key pressed" >> "$dir/keys.txt"
        seen=$shown
    done
}

# bed_boot DIR: boots the bed once. Sets BED_END to "off" (OFF.COM), "restart" (the machine
# restarted itself) or "hung" (no end within BED_BOOT_LIMIT seconds). What DOS showed is appended
# to DIR/screen.txt. Any other end of qemu is a set-up error, with what qemu said.
bed_boot() {
    local dir=$1 rc=0 monitor keys watcher
    rm -f "$dir/serial.txt"
    monitor="$dir/monitor.fifo"
    rm -f "$monitor"
    mkfifo "$monitor"
    exec {keys}<>"$monitor"
    bed_press_keys "$dir" "$keys" &
    watcher=$!
    timeout -k 5 "$BED_BOOT_LIMIT" qemu-system-i386 -m 32 -display none -no-reboot -nodefaults \
        -device isa-debug-exit,iobase=0xf4,iosize=0x04 \
        -drive "file=$dir/disk.img,format=raw,if=ide" -drive "file=$dir/floppy.img,format=raw,if=floppy" \
        -fw_cfg "name=etc/sercon-port,file=$dir/sercon-port" -serial "file:$dir/serial.txt" \
        -monitor stdio <&"$keys" > "$dir/monitor.txt" 2> "$dir/qemu.err" || rc=$?
    kill "$watcher" 2>/dev/null
    wait "$watcher" 2>/dev/null
    exec {keys}>&-
    rm -f "$monitor"
    # No serial log when qemu did not start: then qemu.err says why.
    [ ! -f "$dir/serial.txt" ] || tr -d '\r' < "$dir/serial.txt" >> "$dir/screen.txt"
    case $rc in
        "$BED_OFF_STATUS") BED_END=off ;;
        0) BED_END=restart ;;
        124|137) BED_END=hung
           echo "[bed: no end within $BED_BOOT_LIMIT s]" >> "$dir/screen.txt"
           echo "  (a boot of $dir did not end within $BED_BOOT_LIMIT s)" >&2 ;;
        *) bed_error "qemu failed with exit status $rc (a power-off is $BED_OFF_STATUS, a restart 0)" "$dir/qemu.err" ;;
    esac
}

# bed_run DIR < BATCH: boots once with standard input as C:\BED\STEP.BAT, then removes it.
bed_run() {
    bed_step "$1"
    bed_boot "$1"
    bed_delete "$1" 'BED\STEP.BAT'
}

# bed_step DIR < BATCH: standard input becomes C:\BED\STEP.BAT, which the next boot runs.
bed_step() { bed_dos_text | bed_write "$1" 'BED\STEP.BAT'; }

# bed_cluster_bytes DIR: the size of a cluster of drive C:, in bytes.
bed_cluster_bytes() {
    minfo -i "$(bed_drive "$1")" :: | awk '/^sector size:/ { s = $3 } /^cluster size:/ { c = $3 } END { print s * c }'
}

# bed_free_clusters DIR: the clusters free on drive C:.
bed_free_clusters() {
    local bytes
    bytes=$(mdir -a -i "$(bed_drive "$1")" :: | awk '/bytes free/ { gsub(/[^0-9]/, ""); print }')
    [ -n "$bytes" ] || bed_error "no free space shown for drive C: of $1"
    echo $((bytes / $(bed_cluster_bytes "$1")))
}

# bed_clusters DIR DOSPATH: the clusters that the directory DOSPATH holds, its own included.
bed_clusters() { mdu -s -i "$(bed_drive "$1")" "$(bed_mtools_path "$2")" | awk '{ print $NF }'; }

# bed_fill DIR CLUSTERS: C:\FILLER.BIN takes all free clusters of drive C: but CLUSTERS.
bed_fill() {
    local dir=$1 keep=$2 free filler
    free=$(bed_free_clusters "$dir")
    [ "$free" -ge "$keep" ] || bed_error "drive C: of $dir has $free clusters free, fewer than $keep"
    filler=$(mktemp)
    truncate -s $(((free - keep) * $(bed_cluster_bytes "$dir"))) "$filler"
    bed_copy_in "$dir" "$filler" 'FILLER.BIN'
    rm -f "$filler"
    free=$(bed_free_clusters "$dir")
    [ "$free" -eq "$keep" ] || bed_error "drive C: of $dir was filled to $keep free clusters, but $free are free"
}
