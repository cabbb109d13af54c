# The 32-bit build's tests under emulated 32-bit Wine (scripts/wine32.sh). Sourced after it.
#
# The test programs and fixtures are built 32-bit too (build/win32-tests, posix threads for
# GoogleTest) and run against the shipped install tree of build/win32: the end-to-end tests of
# Bootcrest.exe and the utility-script tests, each suite with a Wine prefix of its own.

TESTS32="$ROOT/build/win32-tests"
TOOLCHAIN32_TESTS="$ROOT/cmake/mingw-w64-i686-posix.cmake"
WINE32_TEST_PROGRAMS=(e2e_test command_com mspaint_standin script_launch award_probe reboot_standin)
WINE32_FAILED=()

build_win32_tests() {
    say "Building the 32-bit test programs (mingw-w64 i686, posix threads) in build/win32-tests"
    cross_build "$TESTS32" "$TOOLCHAIN32_TESTS" "${WINE32_TEST_PROGRAMS[@]}"
}

# wine32_suite NAME [NAME=VALUE...] COMMAND...: runs a test suite in the chroot, for 20 minutes at
# the most; a suite that fails is recorded.
wine32_suite() {
    local name=$1 start=$SECONDS
    shift
    say "32-bit Wine: $name"
    local WINE32_LIMIT=1200
    if wine32_run "$@"; then
        say "32-bit Wine: $name passed ($((SECONDS - start)) s)"
    else
        say "32-bit Wine: $name FAILED ($((SECONDS - start)) s)"
        WINE32_FAILED+=("$name")
    fi
}

run_win32_tests() {
    local tree="$ROOT/build/win32/bootcrest" prefix="$TESTS32/wineprefix"
    local wine_env=(WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=")
    rm -rf "$prefix"
    # A prefix that is not whole runs no test: its error ends the 32-bit tests here.
    # shellcheck disable=SC2016
    if ! wine32_run bash -c 'source "$1/scripts/lib.sh" && make_prefix "$2" "$3"' _ "$ROOT" "$prefix" "$TESTS32"; then
        say "32-bit Wine: set-up error, no whole Wine prefix in $prefix; the 32-bit tests did not run"
        WINE32_FAILED+=("Wine prefix set-up")
        return 1
    fi
    wine32_suite "end-to-end tests of the 32-bit Bootcrest.exe" "${wine_env[@]}" BOOTCREST_TREE="$tree" \
        wine "$TESTS32/tests/wine/e2e/e2e_test.exe"
    wine32_run "${wine_env[@]}" wineserver -k || true

    local name
    for name in command_com probe staging_refusal staging staging_loss mspaint; do
        wine32_suite "utility-script test $name" BOOTCREST_TREE="$tree" SANDBOX_DIR="$TESTS32/sandbox_$name" \
            COMMAND_COM_EXE="$TESTS32/tools/command_com/command_com.exe" \
            MSPAINT_EXE="$TESTS32/tools/mspaint/mspaint.exe" \
            SCRIPT_LAUNCH_EXE="$TESTS32/tests/scripts/script_launch.exe" \
            AWARD_PROBE_EXE="$TESTS32/tests/scripts/award_probe.exe" \
            REBOOT_STANDIN_EXE="$TESTS32/tests/scripts/reboot_standin.exe" \
            bash "$ROOT/tests/scripts/${name}_test.sh"
    done
    [ ${#WINE32_FAILED[@]} -eq 0 ]
}
