#!/usr/bin/env bash
# The benchmark: Bootcrest's start against a bare Win32 program's, and the probe wait, under one
# Wine prefix and one display. See bench/README.md.
#   bash bench/run.sh [starts of each program, 15] [probe waits, 5]
# BENCH_PREFIX names the Wine prefix to use (default build/win/bench-prefix, made when missing);
# without DISPLAY a virtual display (Xvfb) is started for the run.
source "$(dirname "$0")/../scripts/lib.sh"

starts=${1:-15}
waits=${2:-5}

build_windows
make_prefix "${BENCH_PREFIX:-$ROOT/build/win/bench-prefix}"
[ -n "${DISPLAY:-}" ] || start_virtual_display

say "Benchmark: $starts starts of each program, $waits probe waits (prefix $WINEPREFIX, display $DISPLAY)"
wine "$ROOT/build/win/bench/bench_driver.exe" "$starts" "$waits"
