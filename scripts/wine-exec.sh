#!/usr/bin/env bash
# Runs a Windows program under Wine in the project's own prefix (never the user's default one).
# CTest uses this as the emulator for the Windows tests; scripts/test.sh sets WINEPREFIX.
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="${WINEPREFIX:-$here/../build/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
