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
#   OFF.COM writes to qemu's isa-debug-exit port: qemu ends with status 1. A restart
#     (reboot.com) ends qemu with status 0 (-no-reboot).
# The user's CONFIG.SYS is never processed by FreeDOS here: it is data, like MSDOS.SYS.

BED_FREEDOS=$(cd "$(dirname "${BASH_SOURCE[0]}")/freedos" && pwd)
BED_PART_START=63              # sectors
BED_SECTORS=65520              # 65 cylinders x 16 heads x 63 sectors
# Seconds a boot may take before it counts as hung: a staging takes about 15 s on a quiet machine
# and several times that on a busy one.
BED_BOOT_LIMIT=${BED_BOOT_LIMIT:-600}
export MTOOLS_SKIP_CHECK=1 MTOOLS_NO_VFAT=1

bed_le32() {
    local v=$1
    printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))"
    printf "\\x$(printf %02x $(((v >> 16) & 255)))\\x$(printf %02x $(((v >> 24) & 255)))"
}

# bed_new DIR: a fresh bed in DIR with FreeDOS, the bed's boot files and nothing else on C:.
bed_new() {
    local dir=$1
    rm -rf "$dir"
    mkdir -p "$dir"
    local disk="$dir/disk.img"
    truncate -s $((BED_SECTORS * 512)) "$disk"
    dd if="$BED_FREEDOS/mbr-fdisk131.bin" of="$disk" conv=notrunc status=none
    # One active FAT16 partition (type 06) from sector 63 to the end; CHS 0/1/1 to 64/15/63.
    { printf '\x80\x01\x01\x00\x06\x0f\x3f\x40'; bed_le32 $BED_PART_START
      bed_le32 $((BED_SECTORS - BED_PART_START)); } | dd of="$disk" bs=1 seek=446 conv=notrunc status=none
    printf '\x55\xaa' | dd of="$disk" bs=1 seek=510 conv=notrunc status=none
    mformat -i "$disk@@$((BED_PART_START * 512))" -H $BED_PART_START -t 65 -h 16 -s 63 \
        -B "$BED_FREEDOS/vbr-fat16-sys36e.bin" -v BED :: >/dev/null

    mformat -C -f 1440 -i "$dir/floppy.img" :: >/dev/null

    # The kernel without its 2-second "Press F8" pause (byte 12, the skip-config delay, 0xFF).
    cp "$BED_FREEDOS/KERNEL.SYS" "$dir/kernel.sys"
    printf '\xff' | dd of="$dir/kernel.sys" bs=1 seek=12 conv=notrunc status=none
    bed_copy_in "$dir" "$dir/kernel.sys" 'KERNEL.SYS'
    rm "$dir/kernel.sys"
    bed_copy_in "$dir" "$BED_FREEDOS/COMMAND.COM" 'COMMAND.COM'
    bed_mkdir "$dir" 'BED'
    printf '\xb0\x00\xe6\xf4\xcd\x20' | bed_write "$dir" 'BED\OFF.COM'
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
    mkdir -p "$2"
    cp -r --sparse=always "$1"/. "$2"/
    rm -f "$2/screen.txt" "$2/serial.txt"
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

bed_copy_in() { mcopy -o -i "$(bed_drive "$1")" "$2" "$(bed_mtools_path "$3")"; }
bed_mkdir() { mmd -i "$(bed_drive "$1")" "$(bed_mtools_path "$2")" 2>/dev/null || true; }
bed_delete() { mdel -i "$(bed_drive "$1")" "$(bed_mtools_path "$2")" 2>/dev/null || true; }
bed_exists() { mdir -b -a -i "$(bed_drive "$1")" "$(bed_mtools_path "$2")" >/dev/null 2>&1; }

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
    mattrib -i "$(bed_drive "$dir")" "$@" "$(bed_mtools_path "$path")" >/dev/null
}

# bed_boot DIR: boots the bed once. Sets BED_END to "off" (OFF.COM), "restart" (the machine
# restarted itself) or "hung" (no end within BED_BOOT_LIMIT seconds). What DOS showed is appended
# to DIR/screen.txt.
bed_boot() {
    local dir=$1 rc=0
    timeout -k 5 "$BED_BOOT_LIMIT" qemu-system-i386 -m 32 -display none -no-reboot -nodefaults \
        -device isa-debug-exit,iobase=0xf4,iosize=0x04 \
        -drive "file=$dir/disk.img,format=raw,if=ide" -drive "file=$dir/floppy.img,format=raw,if=floppy" \
        -fw_cfg "name=etc/sercon-port,file=$dir/sercon-port" -serial "file:$dir/serial.txt" \
        2>/dev/null || rc=$?
    tr -d '\r' < "$dir/serial.txt" >> "$dir/screen.txt" 2>/dev/null || true
    case $rc in
        1) BED_END=off ;;
        0) BED_END=restart ;;
        *) BED_END=hung
           echo "[bed: no end within $BED_BOOT_LIMIT s]" >> "$dir/screen.txt"
           echo "  (a boot of $dir did not end within $BED_BOOT_LIMIT s)" >&2 ;;
    esac
}

# bed_run DIR < BATCH: boots once with standard input as C:\BED\STEP.BAT, then removes it.
bed_run() {
    local dir=$1
    bed_dos_text | bed_write "$dir" 'BED\STEP.BAT'
    bed_boot "$dir"
    bed_delete "$dir" 'BED\STEP.BAT'
}
