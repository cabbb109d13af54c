#!/usr/bin/env bash
# c:\command.com stand-in: started by CreateProcess and by WinExec with
# "c:\command.com /c ...", it runs the command through cmd.exe with every quote
# kept and returns its exit code.
source "$(dirname "$0")/sandbox.sh"
make_sandbox

# echoarg.bat writes its first argument and the rest of its command line.
printf '@echo off\r\necho [%%1] [%%2]> c:\\args.txt\r\nexit 7\r\n' > "$UTILITY/echoarg.bat"

launch "$(wizard_line echoarg.bat ' ')"
rc=$?
check "CreateProcess: the batch file's exit code comes back (got $rc)" test "$rc" -eq 7
check "CreateProcess: the quoted install directory reaches the script as one argument" \
    test "$(first_line "$C/args.txt")" = "[\"$INSTALL_WIN\"] []"

launch 'C:\COMMAND.COM /C exit 3'
rc=$?
check "upper-case path and switch, exit code 3 comes back (got $rc)" test "$rc" -eq 3

rm -f "$C/args.txt"
launch --winexec "$(wizard_line echoarg.bat '  ')"
rc=$?
wait_until test -s "$C/args.txt"
check "WinExec: the start succeeds (got $rc)" test "$rc" -eq 0
check "WinExec: the script runs with its argument" test "$(first_line "$C/args.txt" 2>/dev/null)" = "[\"$INSTALL_WIN\"] []"

# As under MS-DOS, only 125 characters of command tail run: an argument that
# reaches past them comes cut, one that ends at the 125th comes whole.
for length in 125 126; do
    rm -f "$C/args.txt"
    # " /c c:\utility.bat " is 19 characters of the tail; the argument fills the rest.
    arg=$(printf 'x%.0s' $(seq $((length - 19))))
    printf '@echo off\r\necho [%%1]> c:\\args.txt\r\n' > "$C/utility.bat"
    launch "c:\\command.com /c c:\\utility.bat $arg"
    got=$(first_line "$C/args.txt" 2>/dev/null)
    if [ "$length" -eq 125 ]; then
        check "a 125-character tail runs whole" test "$got" = "[$arg]"
    else
        check "a 126-character tail runs cut to 125 (got ${#got} characters)" test "$got" = "[${arg%x}]"
    fi
done

mv "$C/command.com" "$C/command.off"
out=$(launch 'c:\command.com /c exit 0')
rc=$?
mv "$C/command.off" "$C/command.com"
check "without c:\\command.com the start fails ($out)" test "$rc" -eq 255

finish
