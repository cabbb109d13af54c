# Sandbox for the utility script tests: a Wine prefix of its own whose drive C
# holds an install tree copied from the build. Sourced by the *_test.sh files.
#
# Environment (set by CTest): BOOTCREST_TREE, SANDBOX_DIR, COMMAND_COM_EXE,
# SCRIPT_LAUNCH_EXE, AWARD_PROBE_EXE; REBOOT_STANDIN_EXE for the cycle's runs.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine-prefix.sh"

: "${BOOTCREST_TREE:?}" "${COMMAND_COM_EXE:?}" "${SCRIPT_LAUNCH_EXE:?}" "${AWARD_PROBE_EXE:?}"
SANDBOX=${SANDBOX_DIR:-/tmp/bootcrest-scripts-$$}

export WINEPREFIX="$SANDBOX/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
rm -rf "$SANDBOX"
mkdir -p "$SANDBOX"
C="$WINEPREFIX/drive_c"

# The install directory, with a blank in its name as under "Program Files".
INSTALL_WIN='C:\Program Files\Boot Crest'
INSTALL="$C/Program Files/Boot Crest"
UTILITY="$INSTALL/utility"
WORK="$C/temp/BiosP/utility"

failures=0
passes=0

pass() { passes=$((passes + 1)); echo "ok   - $1"; }
fail() { failures=$((failures + 1)); echo "FAIL - $1"; }
# check DESCRIPTION COMMAND...: passes when COMMAND succeeds.
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

finish() {
    wineserver -k 2>/dev/null
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

# sandbox_prefix: makes the sandbox's prefix, whole, or ends the test file
# with a set-up error. The making ends before the test begins: wineboot --init
# boots a new prefix twice (Wine's loader runs a wineboot of its own first),
# each with a service manager, and returns while their services are still
# starting; boot_whole_prefix waits until every Wine process of the prefix
# has ended and checks that the prefix is whole. Then one persistent server
# for the whole test file, so that Wine's own processes keep running between
# the steps; finish() ends it.
sandbox_prefix() {
    trap 'wineserver -k 2>/dev/null' EXIT
    if ! boot_whole_prefix; then
        echo "set-up error: no whole Wine prefix in $WINEPREFIX; the tests of this file did not run"
        exit 2
    fi
    wineserver -p
}

make_sandbox() {
    sandbox_prefix
    [ -e "$C/command.com" ] || cp "$COMMAND_COM_EXE" "$C/command.com"
    cp "$SCRIPT_LAUNCH_EXE" "$C/launch.exe"
    mkdir -p "$INSTALL"
    cp -r "$BOOTCREST_TREE/utility" "$UTILITY"
}

# launch [--winexec] COMMAND-LINE: starts it from a Windows program as the
# wizard does (hidden); without --winexec waits and returns its exit code.
launch() { wine 'C:\launch.exe' "$@"; }

# The wizard's command line for a script of the utility directory.
wizard_line() {
    local script=$1 blanks=$2
    printf 'c:\\command.com /c "%s"\\utility\\%s%s"%s"' "$INSTALL_WIN" "$script" "$blanks" "$INSTALL_WIN"
}

# wait_until COMMAND...: polls COMMAND until it succeeds, for up to a minute:
# a program started without waiting can take long to come up on a busy machine.
wait_until() {
    local _
    for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
    return 1
}

# wine_cmd COMMANDS: runs COMMANDS in Wine's cmd.exe; output without CRs.
wine_cmd() { wine cmd /c "$1" | tr -d '\r'; }

first_line() { head -n 1 "$1" | tr -d '\r'; }
