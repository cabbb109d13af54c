#!/usr/bin/env bash
# Paint program stand-in, started with the wizard's command line from
# c:\program files\accessories: it opens the bitmap in the first host editor of
# BOOTCREST_PAINT_EDITORS that exists, or else shows its message box and stays.
source "$(dirname "$0")/sandbox.sh"
: "${MSPAINT_EXE:?}"

sandbox_prefix
cp "$SCRIPT_LAUNCH_EXE" "$C/launch.exe"
mkdir -p "$C/Program Files/Accessories" "$INSTALL"
cp "$MSPAINT_EXE" "$C/Program Files/Accessories/mspaint.exe"
BITMAP="$INSTALL/logo one.bmp"
printf 'BM' > "$BITMAP"
PAINT_LINE="\"c:\\program files\\accessories\\mspaint.exe\" \"$INSTALL_WIN\\logo one.bmp\""

# Host "editors": shell scripts that write their argument count and arguments.
HOST="$SANDBOX/host bin"
mkdir -p "$HOST/a directory"
for editor in first second; do
    printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" > "%s/%s.args"\n' "$SANDBOX" "$editor" > "$HOST/$editor"
    chmod +x "$HOST/$editor"
done

# A missing editor and a directory are passed over; the first editor there is opens the bitmap.
export BOOTCREST_PAINT_EDITORS="$HOST/missing:$HOST/a directory:$HOST/first:$HOST/second"
launch "$PAINT_LINE"
rc=$?
wait_until test -s "$SANDBOX/first.args"
check "with an editor: exits with 0 (got $rc)" test "$rc" -eq 0
check "the first editor there is gets one argument" test "$(head -n 1 "$SANDBOX/first.args" 2>/dev/null)" = 1
check "that argument is the Unix path of the bitmap ($(sed -n 2p "$SANDBOX/first.args" 2>/dev/null))" \
    test "$(sed -n 2p "$SANDBOX/first.args" 2>/dev/null)" -ef "$BITMAP"
check "the later editor is not started" test ! -e "$SANDBOX/second.args"

# No editor: the message box stays up until OK; the process is ended with the prefix.
export BOOTCREST_PAINT_EDITORS="$HOST/missing:$HOST/a directory"
launch "$PAINT_LINE" &
pid=$!
# On a busy machine the window can take longer than any fixed wait to appear.
paint_window() { xwininfo -root -tree | grep -q '"Paint": ("mspaint.exe"'; }
if command -v xwininfo >/dev/null; then
    check "a window titled Paint is open" wait_until paint_window
fi
sleep 2
check "without an editor: still running 2 s later (message box)" kill -0 "$pid"
wineserver -k 2>/dev/null
wait "$pid" 2>/dev/null

finish
