# Shared steps of the run and test commands. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"
TOOLCHAIN32="$ROOT/cmake/mingw-w64-i686.cmake"

say() { printf '\n==> %s\n' "$*"; }

# Commands run when the script ends, however it ends, the latest first.
EXIT_COMMANDS=()
run_exit_commands() {
    local i
    for ((i = ${#EXIT_COMMANDS[@]} - 1; i >= 0; i--)); do eval "${EXIT_COMMANDS[i]}" || true; done
    EXIT_COMMANDS=()
}
on_exit() {
    EXIT_COMMANDS+=("$*")
    trap run_exit_commands EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
}

# The Debian mirror that the host's apt uses (deb822 or one-line sources), else Debian's own.
debian_mirror() {
    local mirror=""
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources)
    fi
    if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
        mirror=$(awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' /etc/apt/sources.list)
    fi
    echo "${mirror:-http://deb.debian.org/debian}"
}

# Installs the Debian packages that are missing (as root, with apt-get). wine32 is never installed:
# the 32-bit loader cannot run on these machines.
ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        say "All needed packages are installed"
        return
    fi
    say "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

WINDOWS_PACKAGES=(ca-certificates cmake make g++ googletest mingw-w64 g++-mingw-w64-x86-64-posix
                  gcc-mingw-w64-x86-64-posix g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32
                  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix
                  wine wine64 fonts-wine fonts-liberation2)

# The DOS bed of the utility-script tests: qemu's PC emulator and mtools for its disk images.
DOS_BED_PACKAGES=(qemu-system-x86 mtools)

# What running the program needs: Bootcrest.exe, its install tree (the logo pool and the utility
# directory with the probe helper) and the stand-ins that make_prefix installs.
PROGRAM_TARGETS=(Bootcrest pool_tree utility_tree command_com mspaint_standin)

# cross_build DIR TOOLCHAIN [TARGET...]: configures a Release cross build in DIR and builds the
# targets given, or everything.
cross_build() {
    local dir=$1 toolchain=$2
    shift 2
    cmake -S "$ROOT" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$dir" -j"$(nproc)" ${1:+--target "$@"}
}

# Builds the Windows build in build/win: the targets given, or everything (the tests too).
build_windows() {
    say "Building the Windows program (mingw-w64) in build/win"
    cross_build "$ROOT/build/win" "$TOOLCHAIN" "$@"
}

# The shipped build for Windows 95/98: 32-bit, for any Pentium-class processor, linked with the
# runtime libraries rebuilt for i586 (scripts/i586-runtime.sh); install tree in build/win32/bootcrest.
build_win32() {
    i586_runtime_ready
    say "Building the 32-bit program for Windows 95/98 (mingw-w64, i586) in build/win32"
    cmake -S "$ROOT" -B "$ROOT/build/win32" -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN32" -DCMAKE_BUILD_TYPE=Release \
        -DBOOTCREST_I586_RUNTIME="$I586_RUNTIME" >/dev/null
    cmake --build "$ROOT/build/win32" -j"$(nproc)"
}

# Creates a Wine prefix of the project's own at $1 (never the user's default one), without Mono or
# Gecko and without dialogs, and puts our stand-ins for c:\command.com and the paint program, built
# in $2 (build/win unless given), into it unless it has them. A prefix there already is checked
# whole (scripts/wine-prefix.sh) and made afresh when it is not; one that cannot be made whole
# fails the step with an error.
make_prefix() {
    local prefix=$1 build=${2:-$ROOT/build/win} lacks=""
    export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ -e "$prefix" ]; then
        lacks=$(prefix_lacks)
        if [ -n "$lacks" ]; then
            say "The Wine prefix $prefix is not whole ($(tr '\n' ';' <<< "$lacks")); making it afresh"
            wineserver -k 2>/dev/null || true
            wineserver -w || true
            rm -rf "$prefix"
        fi
    fi
    if [ ! -f "$prefix/system.reg" ]; then
        say "Creating the Wine prefix $prefix"
        boot_whole_prefix || return 1
        # Without a window manager (Xvfb) Wine waits for one on every hide of a managed window.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        wineserver -w
        # The caption buttons are drawn with Wine's own symbol font.
        [ -f /usr/share/wine/fonts/marlett.ttf ] && cp /usr/share/wine/fonts/marlett.ttf "$prefix/drive_c/windows/Fonts/"
    fi
    local stand_in="$build/tools/command_com/command_com.exe"
    if [ ! -e "$prefix/drive_c/command.com" ] && [ -f "$stand_in" ]; then
        say "Installing the command interpreter stand-in as c:\\command.com in the prefix"
        cp "$stand_in" "$prefix/drive_c/command.com"
    fi
    local paint="$build/tools/mspaint/mspaint.exe"
    local accessories="$prefix/drive_c/Program Files/Accessories"
    if [ ! -e "$accessories/mspaint.exe" ] && [ -f "$paint" ]; then
        say "Installing the paint program stand-in in the prefix"
        mkdir -p "$accessories"
        cp "$paint" "$accessories/mspaint.exe"
    fi
}

# Starts Xvfb on a free display for this script's Wine programs; at the script's end the prefix's
# programs and the display are stopped.
start_virtual_display() {
    say "Starting a virtual display (Xvfb)"
    local display=99
    while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":$display"
    on_exit 'wineserver -k 2>/dev/null || true; kill "$XVFB_PID" 2>/dev/null || true'
    sleep 1
}

source "$ROOT/scripts/wine-prefix.sh"
source "$ROOT/scripts/i586-runtime.sh"
