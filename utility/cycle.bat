@echo off
rem MS-DOS side of the Bootcrest logo cycle. The cycle's c:\autoexec.bat
rem starts it without call, so autoexec.bat is no longer read when
rem recover.bat gives the user's own one back.
rem
rem Runs the user's flash step FLASHSTP.BAT with the staged logo, restores the
rem start-up files and restarts the computer, which then starts Windows.
rem The flash step runs once a staging, and only after a complete one:
rem FLASHED.FLG, which win98Set.bat deletes, is written before it runs, and
rem c:\msdos.sys must be the cycle's, whose mark the staging writes last.
rem Every other start of the cycle - after a power loss, or when a flash
rem step never returned - only restores.
rem The restart happens only when recover.bat reports in LAST.TXT that the
rem files are restored and none of them is the cycle's own any more: else
rem every start would run the cycle again, so the computer stays at the
rem MS-DOS prompt with a message that says how to finish by hand - BYHAND.TXT
rem holds the commands - and waits for a key: once the user's msdos.sys is
rem back, Windows starts as soon as this ends and the message would be gone.
rem No decision rests on a variable: the cycle's environment is small.
set DIRCMD=
set COPYCMD=
c:
cd \temp\BiosP\utility
if exist FLASHED.FLG goto restore
call iscycle.bat c:\msdos.sys
if errorlevel 1 goto restore
echo>FLASHED.FLG The flash step has run for the logo staged last.
if not exist FLASHED.FLG goto noguard
if exist FLASHERR.FLG del FLASHERR.FLG
call FLASHSTP.BAT c:\temp\BiosP\utility\bios.bmp
if not errorlevel 1 goto flashed
c:
cd \temp\BiosP\utility
echo>FLASHERR.FLG The flash step ended with an error.
:flashed
c:
cd \temp\BiosP\utility

:restore
rem A result from before must not pass for this restore.
if exist LAST.TXT del LAST.TXT
if exist LAST.TXT goto stuck
call recover.bat
c:
cd \temp\BiosP\utility
if not exist LAST.TXT goto stuck
find "Recovery OK" < LAST.TXT > nul
if errorlevel 1 goto stuck
call iscycle.bat
if not errorlevel 1 goto stuck
if not exist FLASHERR.FLG goto restart
echo The flash step ended with an error; see its messages above.
echo The start-up files have been restored. The computer restarts now.
del FLASHERR.FLG
pause
:restart
reboot.com
goto end

:noguard
echo Bootcrest: FLASHED.FLG cannot be written in C:\TEMP\BIOSP\UTILITY, so the
echo flash step does not run: it could not be kept from running again.
goto restore

:stuck
echo.
echo Bootcrest: the start-up files could not all be restored, so the computer
echo does not restart; starting again would only restore again, and the flash
echo step does not run again. C:\TEMP\BIOSP\UTILITY\LAST.TXT says why.
echo To finish by hand, run C:\TEMP\BIOSP\UTILITY\RECOVER.BAT once more; from a
echo start-up floppy, type PATH C:\WINDOWS\COMMAND first, for FIND and ATTRIB.
type BYHAND.TXT
echo Windows may start when this ends: read the above first.
pause
:end
