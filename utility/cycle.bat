@echo off
rem MS-DOS side of the Bootcrest logo cycle. The cycle's c:\autoexec.bat
rem starts it without call, so autoexec.bat is no longer read when
rem recover.bat gives the user's own one back.
rem Runs the user's flash step FLASHSTP.BAT with the staged logo, restores the
rem start-up files and restarts the computer, which then starts Windows.
c:
cd \temp\BiosP\utility
set BCFAIL=
call c:\temp\BiosP\utility\FLASHSTP.BAT c:\temp\BiosP\utility\bios.bmp
if errorlevel 1 set BCFAIL=1
call c:\temp\BiosP\utility\recover.bat
if "%BCFAIL%"=="" goto restart
echo The flash step ended with an error; see its messages above.
echo The start-up files have been restored. The computer restarts now.
pause
:restart
set BCFAIL=
c:\temp\BiosP\utility\reboot.com
