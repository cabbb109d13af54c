#!/usr/bin/env bash
# Builds the Windows program (not its tests) and starts it under Wine on your display, in the project's own
# Wine prefix (build/run-prefix), never in your default one.
source "$(dirname "$0")/lib.sh"

if [ -z "${DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
There is no display (DISPLAY is not set). Run this command from a graphical session, or start a
virtual display first, for example:
    apt-get install -y xvfb && Xvfb :99 -screen 0 1024x768x24 & export DISPLAY=:99
and look at it with a VNC server or take screenshots (scripts/screenshots.sh does this).
MSG
    exit 1
fi

ensure_packages "${WINDOWS_PACKAGES[@]}"
build_windows "${PROGRAM_TARGETS[@]}"
make_prefix "$ROOT/build/run-prefix"

say "Starting Bootcrest under Wine (close its windows to end it)"
exec wine "$ROOT/build/win/bootcrest/Bootcrest.exe"
