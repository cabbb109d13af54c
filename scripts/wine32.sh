# 32-bit Wine for the tests of the 32-bit build. Sourced after lib.sh, not run.
#
# These machines run no 32-bit code natively, so 32-bit Wine runs in an i386 Debian 12 chroot
# under qemu user-mode emulation (qemu-i386 registered with binfmt_misc). The chroot and qemu-i386
# are set up once per machine in WINE32_CACHE, outside the checkout; a run binds the system
# directories, the X socket directory and the checkout into it (the checkout at its own path, so
# that every path means the same inside and out), and takes all of that down again when the
# script ends, however it ends.

WINE32_CACHE=${BOOTCREST_WINE32_CACHE:-/var/cache/bootcrest/wine32}
WINE32_CHROOT="$WINE32_CACHE/chroot"
WINE32_QEMU="$WINE32_CACHE/qemu-i386"
WINE32_READY="$WINE32_CACHE/complete"  # written last: the set-up finished
WINE32_PACKAGES=(wine wine32 fonts-wine fonts-liberation2)
WINE32_HOST_PACKAGES=(debootstrap debian-archive-keyring)
WINE32_BINFMT="bootcrest-i386-$$"  # one entry per run, so that runs do not take each other's away
WINE32_MOUNTS=()
WINE32_MOUNTED_BINFMT_FS=0

# Mount points at or below directory $1, deepest last (as listed by the kernel).
wine32_mounts_under() {
    awk -v dir="$1" '$5 == dir || index($5, dir "/") == 1 { print $5 }' /proc/self/mountinfo
}

wine32_unmount() {
    umount "$1" 2>/dev/null || umount -l "$1" 2>/dev/null || echo "warning: could not unmount $1" >&2
}

# Deletes the cache, but only when nothing is mounted inside it: a bind mount of /dev left in
# the chroot would take the host's /dev with it.
wine32_remove_cache() {
    local m
    for m in $(wine32_mounts_under "$WINE32_CACHE" | tac); do wine32_unmount "$m"; done
    if [ -n "$(wine32_mounts_under "$WINE32_CACHE")" ]; then
        echo "error: still mounted in $WINE32_CACHE, not deleting it:" >&2
        wine32_mounts_under "$WINE32_CACHE" >&2
        return 1
    fi
    rm -rf --one-file-system "$WINE32_CACHE"
}

# qemu-user 10 from bookworm-backports (7.2 from bookworm cannot run Wine), fetched with a
# private sources list and unpacked: nothing is installed on the host.
wine32_fetch_qemu() {
    local mirror=$1 apt="$WINE32_CACHE/apt"
    say "Fetching qemu-i386 (qemu-user from bookworm-backports) into $WINE32_CACHE, not installing it"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/deb"
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm-backports main" \
        > "$apt/sources.list"
    local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                   -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
    apt-get "${options[@]}" update
    (cd "$apt/deb" && apt-get "${options[@]}" download qemu-user)
    dpkg-deb -x "$apt"/deb/qemu-user_*.deb "$apt/unpacked"
    cp "$apt/unpacked/usr/bin/qemu-i386" "$WINE32_QEMU"
    rm -rf "$apt"
}

# Registers qemu-i386 for i386 ELF programs for this run. With the F flag the kernel opens the
# interpreter now, so it also runs inside the chroot.
wine32_register_binfmt() {
    local fs=/proc/sys/fs/binfmt_misc
    [ -e "$fs/$WINE32_BINFMT" ] && return
    if [ ! -e "$fs/register" ]; then
        mount -t binfmt_misc binfmt_misc "$fs"
        WINE32_MOUNTED_BINFMT_FS=1
    fi
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":$WINE32_BINFMT:M::$magic:$mask:$WINE32_QEMU:F" > "$fs/register"
}

wine32_bind() {
    local from=$1 to="$WINE32_CHROOT$1"
    mkdir -p "$to"
    mount --bind "$from" "$to"
    WINE32_MOUNTS+=("$to")
}

# The processes running in the chroot: the Wine programs and wineservers of this run.
wine32_processes() {
    local root pid
    for root in /proc/[0-9]*/root; do
        [ "$root" -ef "$WINE32_CHROOT" ] || continue
        pid=${root#/proc/}
        echo "${pid%/root}"
    done
}

# Ends everything this run started in the chroot, unmounts in reverse order (lazily as a last
# resort) and removes the binfmt entry.
wine32_teardown() {
    set +e
    say "Taking down the emulated 32-bit Wine: processes, mounts, binfmt entry"
    local pids i
    pids=$(wine32_processes)
    if [ -n "$pids" ]; then
        kill $pids 2>/dev/null
        sleep 2
        pids=$(wine32_processes)
        [ -z "$pids" ] || kill -KILL $pids 2>/dev/null
    fi
    for ((i = ${#WINE32_MOUNTS[@]} - 1; i >= 0; i--)); do wine32_unmount "${WINE32_MOUNTS[i]}"; done
    WINE32_MOUNTS=()
    # Mounts that the chroot's own tools made (debootstrap's /proc and /sys).
    local m
    for m in $(wine32_mounts_under "$WINE32_CHROOT" | tac); do wine32_unmount "$m"; done
    [ -e "/proc/sys/fs/binfmt_misc/$WINE32_BINFMT" ] && echo -1 > "/proc/sys/fs/binfmt_misc/$WINE32_BINFMT"
    [ "$WINE32_MOUNTED_BINFMT_FS" -eq 1 ] && umount /proc/sys/fs/binfmt_misc
    WINE32_MOUNTED_BINFMT_FS=0
    set -e
}

# Runs a command inside the chroot with a clean environment; extra NAME=VALUE words before the
# command are passed on. DISPLAY is the host's (the X socket directory is bound in). With
# WINE32_LIMIT set, the command is ended after that many seconds.
wine32_run() {
    local limit=()
    [ -z "${WINE32_LIMIT:-}" ] || limit=(timeout -k 30 "$WINE32_LIMIT")
    "${limit[@]}" chroot "$WINE32_CHROOT" /usr/bin/env -i HOME=/root LANG=C.UTF-8 DISPLAY="${DISPLAY:-}" \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin "$@"
}

# The i386 Debian 12 chroot with Wine, made afresh when it is missing or was left unfinished.
wine32_setup() {
    if [ -f "$WINE32_READY" ]; then
        say "Emulated 32-bit Wine is set up in $WINE32_CACHE (cached; delete that directory to make it afresh)"
        return
    fi
    say "Setting up emulated 32-bit Wine in $WINE32_CACHE, once per machine (about 6 min on a quiet machine, 1 GB)"
    wine32_remove_cache
    mkdir -p "$WINE32_CACHE"
    local mirror
    mirror=$(debian_mirror)
    wine32_fetch_qemu "$mirror"
    wine32_register_binfmt
    say "Creating an i386 Debian 12 chroot from $mirror (debootstrap, its second stage under qemu)"
    debootstrap --arch=i386 --variant=minbase bookworm "$WINE32_CHROOT" "$mirror"
    wine32_mount_system
    say "Installing ${WINE32_PACKAGES[*]} in the chroot"
    wine32_run apt-get update
    wine32_run DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${WINE32_PACKAGES[@]}"
    wine32_run apt-get clean
    date -u > "$WINE32_READY"
}

wine32_mount_system() {
    [ ${#WINE32_MOUNTS[@]} -eq 0 ] || return 0
    local dir
    for dir in /proc /sys /dev /dev/pts; do wine32_bind "$dir"; done
}

# wine32_lock: waits until no other run uses the chroot (a run's teardown ends every process in
# it), then holds it until the shell ends.
wine32_lock() {
    mkdir -p "$(dirname "$WINE32_CACHE")"
    exec {WINE32_LOCK}>"$WINE32_CACHE.lock"
    if ! flock -n "$WINE32_LOCK"; then
        say "Waiting for another run that uses $WINE32_CACHE"
        flock "$WINE32_LOCK"
    fi
}

# Sets the emulated 32-bit Wine up when it is not, holding the chroot, and takes down what that
# mounted when the shell ends: on its own in a background shell that prepares it while a run
# goes on, and as the first step of wine32_start.
wine32_prepare() {
    ensure_packages "${WINE32_HOST_PACKAGES[@]}"
    wine32_lock
    on_exit wine32_teardown
    wine32_setup
}

# Makes the emulated 32-bit Wine ready for this run (setting it up when needed) and arranges its
# teardown at the script's end. Needs DISPLAY for the X socket directory.
wine32_start() {
    wine32_prepare
    wine32_register_binfmt
    wine32_mount_system
    say "Binding /tmp/.X11-unix and the checkout $ROOT into the chroot"
    # X clients reach the display through its abstract socket too; the directory may have gone
    # (seen on a fresh machine while the chroot was set up), so it is made again for the bind.
    mkdir -p /tmp/.X11-unix
    chmod 1777 /tmp/.X11-unix
    wine32_bind /tmp/.X11-unix
    wine32_bind "$ROOT"
}
