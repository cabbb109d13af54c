@echo off
rem MS-DOS side of the Bootcrest logo cycle. The cycle's c:\autoexec.bat
rem starts it without call, so autoexec.bat is no longer read when
rem recover.bat gives the user's own one back.
rem Runs the user's flash step FLASHSTP.BAT with the staged logo, restores the
rem start-up files and restarts the computer, which then starts Windows.
rem The restart happens only when recover.bat reports in LAST.TXT that the
rem files are restored and none of them is the cycle's own any more: else
rem every start would run the cycle and flash again, so the computer stays
rem at the MS-DOS prompt with a message that says how to finish by hand.
c:
cd \temp\BiosP\utility
set BCFAIL=
call FLASHSTP.BAT c:\temp\BiosP\utility\bios.bmp
if errorlevel 1 set BCFAIL=1
c:
cd \temp\BiosP\utility
rem A result from before must not pass for this restore.
if exist LAST.TXT del LAST.TXT
call recover.bat
find "Recovery OK" LAST.TXT > nul
if errorlevel 1 goto stuck
set BCOWN=iscycle.bat
call iscycle.bat
if not "%BCOWN%"=="" goto stuck
set BCOWN=
if "%BCFAIL%"=="" goto restart
echo The flash step ended with an error; see its messages above.
echo The start-up files have been restored. The computer restarts now.
pause
:restart
set BCFAIL=
reboot.com
goto end

:stuck
echo.
echo Bootcrest: the start-up files could not all be restored, so the computer
echo does not restart; starting again would only run the logo cycle again.
echo To finish by hand, run C:\TEMP\BIOSP\UTILITY\RECOVER.BAT once more. Should
echo it fail or find no kept set, copy MSDOS.SYS, AUTOEXEC.BAT and CONFIG.SYS
echo from C:\TEMP\BIOSP\UTILITY\SAVED to C:\ yourself; where AUTOEXEC.NO or
echo CONFIG.NO stands instead, delete that file from C:\. Then delete SAVED.FLG
echo in SAVED, so that the next staging keeps your files, and restart.
set BCFAIL=
set BCOWN=
:end
