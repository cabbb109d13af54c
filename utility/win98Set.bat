@echo off
rem Bootcrest staging: prepares the MS-DOS logo cycle on Windows 95/98.
rem %1 is the install directory in double quotes; its utility directory
rem holds the staged logo bios.bmp and the user's flash step FLASHSTP.BAT
rem (see flashstp.txt).
rem
rem The cycle: c:\msdos.sys starts MS-DOS instead of Windows (BootGUI=0),
rem c:\config.sys loads no drivers and c:\autoexec.bat hands over to
rem cycle.bat, which runs the flash step with the logo, restores the three
rem files with recover.bat and restarts the computer. The utility directory
rem is copied to c:\temp\BiosP\utility, where MS-DOS reaches it by short
rem names; the user's own three files, content and attributes, are kept in
rem its subdirectory SAVED. A complete kept set (marker saved.flg) is never
rem replaced, so staging twice keeps the user's files, not the cycle's.
rem
rem Result: the first line of c:\temp\BiosP\utility\prog.txt, written last,
rem under a temporary name and then renamed: "OK: ..." when the cycle is
rem staged, else "FAIL: <reason>", and then the start-up files are as they
rem were.
rem
rem Windows 95/98 is recognised by two marks, both needed:
rem  - OS is not Windows_NT: the NT family sets it for every program,
rem    Windows 95/98 do not set it;
rem  - c:\msdos.sys is the text start-up configuration of Windows 95/98,
rem    with WinDir= (in [Paths]) and an [Options] section, the file that the
rem    cycle changes. MS-DOS and the NT family have a binary one or none.
rem Key names are matched in the letter case that Windows Setup writes.

set BCW=c:\temp\BiosP\utility
if not exist c:\temp\nul md c:\temp
if not exist c:\temp\BiosP\nul md c:\temp\BiosP
if not exist %BCW%\nul md %BCW%

set BCRES=FAIL: not Windows 95/98, OS is Windows_NT.
if "%OS%"=="Windows_NT" goto report
set BCRES=FAIL: not Windows 95/98, c:\msdos.sys lacks the [Options] section or the WinDir= line.
find "[Options]" c:\msdos.sys > nul
if errorlevel 1 goto report
find "WinDir=" c:\msdos.sys > nul
if errorlevel 1 goto report

set BCRES=FAIL: the flash step FLASHSTP.BAT is missing in the utility directory, see flashstp.txt.
if not exist %1\utility\FLASHSTP.BAT goto report
set BCMISS=
for %%f in (bios.bmp recover.bat cycle.bat keepattr.bat clearatt.bat reboot.com) do if not exist %1\utility\%%f set BCMISS=%%f
set BCRES=FAIL: %BCMISS% is missing in the utility directory.
if not "%BCMISS%"=="" goto report

rem Checks passed: from here on the cycle is staged.
copy /y %1\utility\*.* %BCW% > nul
if not exist %BCW%\SAVED\nul md %BCW%\SAVED
if not exist %BCW%\SAVED\saved.flg goto keep
call %BCW%\clearatt.bat
goto write

:keep
rem Keep the user's files: attribs.bat gets the attrib commands for their
rem attributes, autoexec.no and config.no stand for a file that is not there.
rem An incomplete set from an interrupted run is made afresh.
for %%f in (msdos.sys autoexec.bat config.sys autoexec.no config.no attribs.bat) do if exist %BCW%\SAVED\%%f del %BCW%\SAVED\%%f
call %BCW%\keepattr.bat c:\msdos.sys %BCW%\SAVED\attribs.bat
dir /a /b c:\autoexec.bat | find "." > nul
if errorlevel 1 echo absent> %BCW%\SAVED\autoexec.no
if not exist %BCW%\SAVED\autoexec.no call %BCW%\keepattr.bat c:\autoexec.bat %BCW%\SAVED\attribs.bat
dir /a /b c:\config.sys | find "." > nul
if errorlevel 1 echo absent> %BCW%\SAVED\config.no
if not exist %BCW%\SAVED\config.no call %BCW%\keepattr.bat c:\config.sys %BCW%\SAVED\attribs.bat
call %BCW%\clearatt.bat
copy /y c:\msdos.sys %BCW%\SAVED\msdos.sys > nul
if not exist %BCW%\SAVED\autoexec.no copy /y c:\autoexec.bat %BCW%\SAVED\autoexec.bat > nul
if not exist %BCW%\SAVED\config.no copy /y c:\config.sys %BCW%\SAVED\config.sys > nul
set BCMISS=
if not exist %BCW%\SAVED\msdos.sys set BCMISS=c:\msdos.sys
if not exist %BCW%\SAVED\autoexec.no if not exist %BCW%\SAVED\autoexec.bat set BCMISS=c:\autoexec.bat
if not exist %BCW%\SAVED\config.no if not exist %BCW%\SAVED\config.sys set BCMISS=c:\config.sys
set BCRES=FAIL: no copy of %BCMISS% could be kept.
if "%BCMISS%"=="" goto kept
if exist %BCW%\SAVED\attribs.bat call %BCW%\SAVED\attribs.bat
goto report
:kept
echo saved> %BCW%\SAVED\saved.flg

:write
rem The cycle's versions of the three files.
rem msdos.sys: the [Paths] lines (WinDir=, WinBootDir=, UninstallDir=,
rem HostWinBootDrv=) and the [Options] lines that disk access depends on
rem (DblSpace=, DrvSpace=, DoubleBuffer=, LoadTop=), from the kept copy, with
rem BootGUI=0. The start-up menu, logo and network settings of a Windows
rem start are left out. The comment lines keep the file longer than the 1024
rem bytes that Windows requires.
echo [Paths]> c:\msdos.sys
find "Dir=" < %BCW%\SAVED\msdos.sys >> c:\msdos.sys
find "Drv=" < %BCW%\SAVED\msdos.sys >> c:\msdos.sys
echo [Options]>> c:\msdos.sys
echo BootGUI=0>> c:\msdos.sys
find "Space=" < %BCW%\SAVED\msdos.sys >> c:\msdos.sys
find "DoubleBuffer=" < %BCW%\SAVED\msdos.sys >> c:\msdos.sys
find "LoadTop=" < %BCW%\SAVED\msdos.sys >> c:\msdos.sys
find ";" < %BCW%\SAVED\msdos.sys >> c:\msdos.sys
echo rem Bootcrest logo cycle: no drivers> c:\config.sys
echo @echo off> c:\autoexec.bat
echo set PATH=%windir%;%windir%\command>> c:\autoexec.bat
echo %BCW%\cycle.bat>> c:\autoexec.bat
rem Should a file not have been written, the user's files are given back.
set BCRES=FAIL: the cycle's start-up files could not be written; the user's files are restored.
find "BootGUI=0" c:\msdos.sys > nul
if errorlevel 1 goto undo
find "rem Bootcrest" c:\config.sys > nul
if errorlevel 1 goto undo
find "cycle.bat" c:\autoexec.bat > nul
if errorlevel 1 goto undo
set BCRES=OK: the logo cycle is staged and runs when the computer restarts.
goto report

:undo
call %BCW%\recover.bat

:report
echo %BCRES%> %BCW%\prog.tmp
ren %BCW%\prog.tmp prog.txt
set BCRES=
set BCMISS=
set BCW=
