@echo off
rem Bootcrest staging: prepares the MS-DOS logo cycle on Windows 95/98.
rem %1 is the install directory in double quotes; its utility directory
rem holds the staged logo bios.bmp and the user's flash step FLASHSTP.BAT
rem - see flashstp.txt.
rem
rem The cycle: c:\msdos.sys starts MS-DOS instead of Windows - BootGUI=0,
rem c:\config.sys loads no drivers and c:\autoexec.bat hands over to
rem cycle.bat, which runs the flash step with the logo, restores the three
rem files with recover.bat and restarts the computer. The utility directory
rem is copied to the work directory c:\temp\BiosP\utility, where MS-DOS
rem reaches it by short names; the user's own three files, content and
rem attributes, are kept in its subdirectory SAVED. A kept set counts once
rem its marker saved.flg is there, and the marker is written only when the
rem set is complete. A marked set is never replaced, so staging twice keeps
rem the user's files, not the cycle's.
rem
rem Result: the first line of prog.txt in the work directory, written last,
rem under a temporary name and then renamed: "OK: ..." when the cycle is
rem staged, else "FAIL: " and the reason, and then the start-up files are as
rem they were. LAST.TXT beside it keeps the same line for the user, since
rem the wizard deletes prog.txt once read.
rem
rem The script works in the work directory with short relative names and
rem names the install directory at most once a line, so that no line grows
rem beyond the 127 characters of COMMAND.COM. The exit code of copy means
rem nothing on MS-DOS: each write is judged by the file it leaves.
rem
rem Windows 95/98 is recognised by two marks, both needed:
rem  - OS is not Windows_NT: the NT family sets it for every program,
rem    Windows 95/98 do not set it;
rem  - c:\msdos.sys is the text start-up configuration of Windows 95/98,
rem    with WinDir= in [Paths] and an [Options] section, the file that the
rem    cycle changes. MS-DOS and the NT family have a binary one or none.
rem Key names are matched in the letter case that Windows Setup writes.

if not exist c:\temp\nul md c:\temp
if not exist c:\temp\BiosP\nul md c:\temp\BiosP
if not exist c:\temp\BiosP\utility\nul md c:\temp\BiosP\utility
rem Without the work directory there is no place for a result.
if not exist c:\temp\BiosP\utility\nul goto end
c:
cd \temp\BiosP\utility

set BCRES=FAIL: not Windows 95/98, OS is Windows_NT.
if "%OS%"=="Windows_NT" goto report
set BCRES=FAIL: not Windows 95/98, c:\msdos.sys lacks the [Options] section or the WinDir= line.
find "[Options]" c:\msdos.sys > nul
if errorlevel 1 goto report
find "WinDir=" c:\msdos.sys > nul
if errorlevel 1 goto report

set BCRES=FAIL: the flash step FLASHSTP.BAT is missing in the utility directory, see flashstp.txt.
if not exist %1\utility\FLASHSTP.BAT goto report
set BCRES=FAIL: bios.bmp is missing in the utility directory.
if not exist %1\utility\bios.bmp goto report

rem The files of an earlier run are replaced; one that is read-only, hidden
rem or system would stay as it is, so the run stops before any change.
set BCRES=FAIL: a file in c:\temp\BiosP\utility is read-only, hidden or system and cannot be replaced.
dir /a:r /b *.* | find "." > nul
if not errorlevel 1 goto report
dir /a:h /b *.* | find "." > nul
if not errorlevel 1 goto report
dir /a:s /b *.* | find "." > nul
if not errorlevel 1 goto report

rem From here on the cycle is staged. The cycle's files are deleted first,
rem so that none of an earlier run can pass for a new copy.
for %%f in (bios.bmp FLASHSTP.BAT cycle.bat recover.bat reboot.com) do if exist %%f del %%f
for %%f in (keepattr.bat clearatt.bat iscycle.bat) do if exist %%f del %%f
copy /y %1\utility\*.* . > nul
set BCMISS=
for %%f in (bios.bmp FLASHSTP.BAT cycle.bat recover.bat reboot.com) do if not exist %%f set BCMISS=%%f
for %%f in (keepattr.bat clearatt.bat iscycle.bat) do if not exist %%f set BCMISS=%%f
if "%BCMISS%"=="" goto copied
set BCRES=FAIL: %BCMISS% could not be copied to c:\temp\BiosP\utility.
if not exist SAVED\saved.flg goto report
rem An earlier staged cycle would now run without its files: it is undone
rem with the install directory's recover.bat.
call %1\utility\recover.bat
set BCRES=FAIL: %BCMISS% could not be copied to c:\temp\BiosP\utility; the earlier cycle is undone.
goto report

:copied
if not exist SAVED\nul md SAVED
if exist SAVED\saved.flg goto check

rem Keep the user's files. The current ones must not be the cycle's own:
rem they are when a marker was lost after an earlier staging, and then the
rem user's files can only be in SAVED, which is left as it is.
set BCOWN=iscycle.bat
call iscycle.bat
set BCRES=FAIL: %BCOWN% is the logo cycle's own and no complete set of the user's files is kept; see README.
if not "%BCOWN%"=="" goto report
rem An incomplete set from an interrupted run is made afresh.
for %%f in (msdos.sys autoexec.bat config.sys autoexec.no config.no attribs.bat) do if exist SAVED\%%f del SAVED\%%f
set BCMISS=
for %%f in (msdos.sys autoexec.bat config.sys autoexec.no config.no attribs.bat) do if exist SAVED\%%f set BCMISS=%%f
set BCRES=FAIL: the earlier file SAVED\%BCMISS% in c:\temp\BiosP\utility cannot be deleted.
if not "%BCMISS%"=="" goto report
rem attribs.bat gets the attrib commands for the files' attributes, ending
rem in a line that shows it was written whole; autoexec.no and config.no
rem stand for a file that is not there.
echo>SAVED\attribs.bat rem Attributes of the user's start-up files.
call keepattr.bat msdos.sys
dir /a /b c:\autoexec.bat | find "." > nul
if errorlevel 1 echo>SAVED\autoexec.no absent
if not exist SAVED\autoexec.no call keepattr.bat autoexec.bat
dir /a /b c:\config.sys | find "." > nul
if errorlevel 1 echo>SAVED\config.no absent
if not exist SAVED\config.no call keepattr.bat config.sys
echo>>SAVED\attribs.bat rem complete
rem MS-DOS's copy does not see hidden or system files: the attributes are
rem cleared for the copy and given back should the set not be complete.
call clearatt.bat
copy /y c:\msdos.sys SAVED\msdos.sys > nul
if not exist SAVED\autoexec.no copy /y c:\autoexec.bat SAVED\autoexec.bat > nul
if not exist SAVED\config.no copy /y c:\config.sys SAVED\config.sys > nul

:check
set BCMISS=
if not exist SAVED\msdos.sys set BCMISS=c:\msdos.sys
if not exist SAVED\autoexec.no if not exist SAVED\autoexec.bat set BCMISS=c:\autoexec.bat
if not exist SAVED\config.no if not exist SAVED\config.sys set BCMISS=c:\config.sys
find "rem complete" SAVED\attribs.bat > nul
if errorlevel 1 set BCMISS=the attributes
set BCRES=FAIL: the kept set in c:\temp\BiosP\utility\SAVED lacks %BCMISS%.
if exist SAVED\saved.flg goto marked
set BCRES=FAIL: no copy of %BCMISS% could be kept.
if not "%BCMISS%"=="" goto unkeep
set BCRES=FAIL: the marker SAVED\saved.flg could not be written.
echo>SAVED\saved.flg saved
if exist SAVED\saved.flg goto write
:unkeep
if exist SAVED\attribs.bat call SAVED\attribs.bat
goto report
:marked
if not "%BCMISS%"=="" goto report
call clearatt.bat

:write
rem The cycle's versions of the three files, each with the line "Bootcrest
rem logo cycle" that marks it as the cycle's own.
rem msdos.sys: the [Paths] lines - WinDir=, WinBootDir=, UninstallDir=,
rem HostWinBootDrv= - and the [Options] lines that disk access depends on -
rem DblSpace=, DrvSpace=, DoubleBuffer=, LoadTop= - from the kept copy, with
rem BootGUI=0. The start-up menu, logo and network settings of a Windows
rem start are left out. The comment lines keep the file longer than the 1024
rem bytes that Windows requires; the marker comes last, so that it shows
rem the file was written whole.
echo>c:\msdos.sys [Paths]
find "Dir=" < SAVED\msdos.sys >> c:\msdos.sys
find "Drv=" < SAVED\msdos.sys >> c:\msdos.sys
echo>>c:\msdos.sys [Options]
echo>>c:\msdos.sys BootGUI=0
find "Space=" < SAVED\msdos.sys >> c:\msdos.sys
find "DoubleBuffer=" < SAVED\msdos.sys >> c:\msdos.sys
find "LoadTop=" < SAVED\msdos.sys >> c:\msdos.sys
find ";" < SAVED\msdos.sys >> c:\msdos.sys
echo>>c:\msdos.sys ;Bootcrest logo cycle
echo>c:\config.sys rem Bootcrest logo cycle: no drivers
echo>c:\autoexec.bat @echo off
echo>>c:\autoexec.bat rem Bootcrest logo cycle
echo>>c:\autoexec.bat set PATH=%windir%
echo>>c:\autoexec.bat set PATH=%%PATH%%;%windir%\command
echo>>c:\autoexec.bat c:\temp\BiosP\utility\cycle.bat
rem Should a file not have been written, the user's files are given back.
find ";Bootcrest logo cycle" c:\msdos.sys > nul
if errorlevel 1 goto undo
find "Bootcrest logo cycle" c:\config.sys > nul
if errorlevel 1 goto undo
find "cycle.bat" c:\autoexec.bat > nul
if errorlevel 1 goto undo
set BCRES=OK: the logo cycle is staged and runs when the computer restarts.
goto report

:undo
call recover.bat
set BCRES=FAIL: the cycle's start-up files could not be written; the user's files are restored.
find "Recovery OK" LAST.TXT > nul
if not errorlevel 1 goto report
set BCRES=FAIL: the cycle's start-up files could not be written, nor the user's all restored; see README.

:report
echo>LAST.TXT %BCRES%
echo>prog.tmp %BCRES%
ren prog.tmp prog.txt
:end
set BCRES=
set BCMISS=
set BCOWN=
