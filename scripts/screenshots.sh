#!/usr/bin/env bash
# Takes the README's screenshots: runs the real program under Wine on a virtual display, inside a
# Wine desktop so that the windows have their title bars, clicks through the pages and saves PNGs
# in docs/screenshots/.
source "$(dirname "$0")/lib.sh"

ensure_packages "${WINDOWS_PACKAGES[@]}" xvfb xauth imagemagick
build_windows
make_prefix "$ROOT/build/shots-prefix"

out="$ROOT/docs/screenshots"
mkdir -p "$out"
display=120
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
cleanup() { wineserver -k 2>/dev/null || true; kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
sleep 1

drive() { wine "$ROOT/build/win/tests/wine/e2e/drive.exe" "$@"; }
shot() { sleep 1; import -window root "$out/$1.png"; say "Saved docs/screenshots/$1.png"; }

say "Starting Bootcrest in a Wine desktop"
wine explorer /desktop=Bootcrest,1024x768 "$ROOT/build/win/bootcrest/Bootcrest.exe" &
drive wait Form8
shot instructions-page

for box in Check1 Check2 Check3; do drive click Form8 "$box"; done
drive click Form8 Command1
drive wait Form1
shot main-page

drive click Form1 Option2
shot main-page-mode-2
