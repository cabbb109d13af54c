#!/usr/bin/env bash
# Takes the README's screenshots: on a virtual display, inside a Wine desktop (so that the windows
# have their title bars), a helper of ours starts the real program, clicks through the pages and
# saves the screen at each; the PNGs land in docs/screenshots/.
source "$(dirname "$0")/lib.sh"

ensure_packages "${WINDOWS_PACKAGES[@]}" xvfb xauth imagemagick
build_windows "${PROGRAM_TARGETS[@]}" shoot
make_prefix "$ROOT/build/shots-prefix"

out="$ROOT/docs/screenshots"
raw="$ROOT/build/shots"
rm -rf "$raw"
mkdir -p "$out" "$raw"
start_virtual_display

say "Clicking through Bootcrest in a Wine desktop"
# Wine answers the reboot page's reboot request by ending the session (wineboot --end-session),
# which would close the page before its screenshot: this session starts no wineboot.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;wineboot.exe=d"
wine explorer /desktop=Bootcrest,1024x768 "$ROOT/build/win/tests/wine/e2e/shoot.exe" "$(winepath -w "$raw")" &
for _ in $(seq 120); do
    [ -f "$raw/done" ] && break
    sleep 1
done
if [ "$(cat "$raw/done" 2>/dev/null)" != "ok" ]; then
    echo "The screenshots could not be taken." >&2
    exit 1
fi
for bmp in "$raw"/*.bmp; do
    name=$(basename "$bmp" .bmp)
    convert "$bmp" "$out/$name.png"
    say "Saved docs/screenshots/$name.png"
done
