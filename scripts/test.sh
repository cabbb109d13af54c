#!/usr/bin/env bash
# Builds every build and runs every test: the native tests (with sanitizers), the Windows 95/98
# check of the 32-bit build, its utility scripts under a real DOS (FreeDOS in qemu), then the
# Windows tests under Wine in a fresh prefix, with Xvfb as the display, then the 32-bit build's
# tests under emulated 32-bit Wine (set up once per machine outside the checkout, see
# scripts/wine32.sh).
source "$(dirname "$0")/lib.sh"
source "$ROOT/scripts/wine32.sh"
source "$ROOT/scripts/wine32-tests.sh"

ensure_packages "${WINDOWS_PACKAGES[@]}" "${WINE32_HOST_PACKAGES[@]}" "${DOS_BED_PACKAGES[@]}" \
    "${I586_HOST_PACKAGES[@]}" libgtest-dev libgmock-dev xvfb xauth

# The two set-ups made once per machine (the runtime libraries for i586, the emulated 32-bit
# Wine) take many minutes on a fresh machine, much of it waiting for downloads: they start now,
# in the background, and the steps that need them wait for them (each holds a lock while it
# works). A set-up that failed there is tried again in the foreground, where its error ends the
# run.
mkdir -p "$ROOT/build"
say "Starting the once-per-machine set-ups in the background (logs: build/setup-i586.log," \
    "build/setup-wine32.log)"
( i586_runtime_ready ) > "$ROOT/build/setup-i586.log" 2>&1 &
i586_setup_pid=$!
( wine32_prepare ) > "$ROOT/build/setup-wine32.log" 2>&1 &
wine32_setup_pid=$!
on_exit 'kill "$i586_setup_pid" "$wine32_setup_pid" 2>/dev/null || true'

say "Building the native build in build/native"
cmake -S "$ROOT" -B "$ROOT/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$ROOT/build/native" -j"$(nproc)"

say "Running the native tests"
native_rc=0
ctest --test-dir "$ROOT/build/native" --output-on-failure -j"$(nproc)" || native_rc=$?

build_windows

# The DOS bed runs beside the steps that follow, a qemu machine on every processor, at a lower
# priority: it needs nothing of theirs, and takes the processor time that the builds and the
# Wine tests leave while they wait for downloads and windows. It runs the utility directory
# that the Windows builds install, here the 64-bit build's; the 32-bit install tree's is checked
# to be the same below.
say "Starting the utility scripts of the install tree under a real DOS (FreeDOS in qemu)," \
    "beside the steps that follow; its results come at the end"
dos_log="$ROOT/build/dos-bed.log"
BED_JOBS=$(nproc) setsid nice -n 10 bash "$ROOT/tests/dos/cycle_test.sh" "$ROOT/build/win/bootcrest" \
    > "$dos_log" 2>&1 &
dos_pid=$!
# Should the run end early, the bed's machines end with it (they run in a process group of
# their own).
on_exit 'kill -- -"$dos_pid" 2>/dev/null || true'

build_win32
build_win32_tests

say "Checking the 32-bit executables for Windows 95/98 (header, imports, instructions)"
win9x_rc=0
ctest --test-dir "$ROOT/build/win32" --output-on-failure || win9x_rc=$?

say "Checking that the 32-bit install tree's utility directory is the one the DOS bed runs"
same_utility_rc=0
diff -r -x biosprobe.exe "$ROOT/build/win/bootcrest/utility" "$ROOT/build/win32/bootcrest/utility" ||
    same_utility_rc=$?

prefix="$ROOT/build/win/wineprefix"
rm -rf "$prefix"
make_prefix "$prefix"

start_virtual_display

say "Running the Windows tests under Wine"
wine_rc=0
ctest --test-dir "$ROOT/build/win" --output-on-failure || wine_rc=$?

# The benchmark once, as a smoke test: it must run and print its figures; its targets are not
# asserted here.
bench_rc=0
BENCH_PREFIX="$prefix" bash "$ROOT/bench/run.sh" 3 1 || bench_rc=$?

# A set-up that fails ends the run here, with its error.
wine32_start
say "Running the 32-bit build's tests under emulated 32-bit Wine"
wine32_rc=0
run_win32_tests || wine32_rc=$?

say "Waiting for the utility scripts under a real DOS"
dos_rc=0
wait "$dos_pid" || dos_rc=$?
cat "$dos_log"
[ $same_utility_rc -eq 0 ] || { echo "The 32-bit install tree's utility directory differs (above)."; dos_rc=1; }

verdict() { [ "$1" -eq 0 ] && echo passed || echo FAILED; }
say "Native tests: $(verdict $native_rc); 32-bit check for Windows 95/98: $(verdict $win9x_rc);" \
    "utility scripts under DOS: $(verdict $dos_rc);" \
    "Windows tests under Wine: $(verdict $wine_rc);" \
    "benchmark: $([ $bench_rc -eq 0 ] && echo ran || echo FAILED);" \
    "32-bit build under emulated 32-bit Wine: $(verdict $wine32_rc)${WINE32_FAILED:+ (${WINE32_FAILED[*]})}"
[ $native_rc -eq 0 ] && [ $win9x_rc -eq 0 ] && [ $dos_rc -eq 0 ] && [ $wine_rc -eq 0 ] && [ $bench_rc -eq 0 ] && [ $wine32_rc -eq 0 ]
