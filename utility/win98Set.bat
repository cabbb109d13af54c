@echo off
rem Bootcrest staging: prepares the MS-DOS logo cycle on Windows 95/98.
rem %1 is the install directory in double quotes; its utility directory
rem holds the staged logo bios.bmp and the user's flash step FLASHSTP.BAT
rem - see flashstp.txt.
rem
rem The cycle: c:\msdos.sys starts MS-DOS instead of Windows - BootGUI=0,
rem c:\config.sys loads no drivers and c:\autoexec.bat hands over to
rem cycle.bat, which runs the flash step with the logo once, restores the
rem three files with recover.bat and restarts the computer. The utility
rem directory is copied to the work directory c:\temp\BiosP\utility, where
rem MS-DOS reaches it by short names; the user's own three files, content
rem and attributes, are kept in its subdirectory SAVED. A kept set counts
rem once its marker saved.flg is there, and the marker is written only when
rem the set is complete. A set kept by an earlier staging is given back
rem first, so that every staging keeps the user's own files.
rem
rem Result: the first line of prog.txt in the work directory, which appears
rem whole - written as prog.tmp and then renamed: "OK: ..." when the cycle
rem is staged, else "FAIL: " and the reason, and then the start-up files
rem are as they were. LAST.TXT beside it keeps the same line for the user,
rem since the wizard deletes prog.txt once read.
rem
rem Written for MS-DOS 7's COMMAND.COM:
rem  - it opens a line's redirection before the line's first command runs,
rem    also when that is IF or FOR: no IF or FOR line writes to a file;
rem  - SET fails when the environment is full, so no decision rests on a
rem    variable: each test jumps, and each outcome is written to LAST.TXT
rem    where it arises;
rem  - a line holds at most 127 characters, so the install directory is
rem    named once, where its utility directory is copied to NEW;
rem  - copy's exit code means nothing: each write is judged by the file it
rem    leaves; a label counts by its first eight characters;
rem  - COPYCMD=/-Y makes copy ask before it overwrites: every copy says /y;
rem  - a pipe needs room on the disk for its temporary files: a pipe that
rem    cannot run reads as "not found", so none is trusted to say "absent"
rem    unless a pipe just like it is shown to run.
rem A full disk costs nothing: the room for the result is taken first, the
rem temporary copy NEW goes as soon as it is copied, and the user's files
rem are kept only once the notes on them are known whole. Their attributes
rem are never cleared before they are kept.
rem
rem Windows 95/98 is recognised by two marks, both needed:
rem  - OS is not Windows_NT: the NT family sets it for every program,
rem    Windows 95/98 do not set it;
rem  - c:\msdos.sys is the text start-up configuration of Windows 95/98,
rem    with WinDir= in [Paths] and an [Options] section, the file that the
rem    cycle changes. MS-DOS and the NT family have a binary one or none.
rem Windows ME has both marks but starts no MS-DOS: its VER names it.
rem Key names are matched in the letter case that Windows Setup writes.

set DIRCMD=
set COPYCMD=
if not exist c:\temp\nul md c:\temp
if not exist c:\temp\BiosP\nul md c:\temp\BiosP
if not exist c:\temp\BiosP\utility\nul md c:\temp\BiosP\utility
rem Without the work directory there is no place for a result.
if not exist c:\temp\BiosP\utility\nul goto end
c:
cd \temp\BiosP\utility
rem The result of an earlier run must not pass for this one's.
if exist LAST.TXT del LAST.TXT
if exist prog.tmp del prog.tmp
if exist LAST.TXT goto stale
if exist prog.tmp goto stale
rem The room for the result, taken while there is room: each outcome below
rem rewrites LAST.TXT's line in the room it holds, and the report copies
rem that over prog.tmp, also when the staging has filled the disk.
echo>LAST.TXT FAIL: the staging stopped before its end.
echo>prog.tmp FAIL: the staging stopped before its end.
find "FAIL" < LAST.TXT > nul
if errorlevel 1 goto full
find "FAIL" < prog.tmp > nul
if errorlevel 1 goto full

if "%OS%"=="Windows_NT" goto isnt
dir /a /b c:\msdos.sys | find "." > nul
if errorlevel 1 goto notw9x
find "[Options]" < c:\msdos.sys > nul
if errorlevel 1 goto notw9x
find "WinDir=" < c:\msdos.sys > nul
if errorlevel 1 goto notw9x
ver | find "." > nul
if errorlevel 1 goto nopipe
ver | find "Millennium" > nul
if not errorlevel 1 goto isme

rem Files of an earlier run are replaced; one that is read-only, hidden or
rem system would stay as it is, so the run stops before any change.
if not exist NEW\nul md NEW
if not exist NEW\nul goto nonew
ver | find "." > nul
if errorlevel 1 goto nopipe
dir /a:r /b *.* | find "." > nul
if not errorlevel 1 goto locked
dir /a:h /b *.* | find "." > nul
if not errorlevel 1 goto locked
dir /a:s /b *.* | find "." > nul
if not errorlevel 1 goto locked
dir /a:r /b NEW\*.* | find "." > nul
if not errorlevel 1 goto locked
dir /a:h /b NEW\*.* | find "." > nul
if not errorlevel 1 goto locked
dir /a:s /b NEW\*.* | find "." > nul
if not errorlevel 1 goto locked

rem The install directory's utility directory, copied to NEW, must hold
rem the flash step, the logo and the cycle's files. NEW is emptied first
rem from inside it: FOR gives a path in its set back in one interpreter
rem and not in another.
cd NEW
for %%f in (*.*) do del %%f
cd ..
copy /y %1\utility\*.* NEW > nul
if not exist NEW\FLASHSTP.BAT goto noflash
if not exist NEW\bios.bmp goto nologo
for %%f in (cycle.bat recover.bat reboot.com) do if not exist NEW\%%f goto nocopy
for %%f in (keepattr.bat clearatt.bat iscycle.bat) do if not exist NEW\%%f goto nocopy

rem A cycle staged before, or a set kept by a staging that did not end, is
rem undone first with the new recover.bat: the user's own files are back,
rem also their attributes when a staging of an earlier version stopped
rem while they were cleared (clear.flg).
if exist SAVED\saved.flg goto undoing
if not exist SAVED\clear.flg goto unstaged
:undoing
call NEW\recover.bat
c:
cd \temp\BiosP\utility
if not exist LAST.TXT goto noundo
find "Recovery OK" < LAST.TXT > nul
if errorlevel 1 goto noundo
echo>LAST.TXT FAIL: the staging stopped before its end.
:unstaged
rem The current files must not be the cycle's own: they are when a marker
rem was lost after an earlier staging, and then the user's files can only
rem be in SAVED, which is left as it is.
call NEW\iscycle.bat
if not errorlevel 1 goto owned

rem From here on the cycle is staged. The cycle's files are deleted first,
rem so that none of an earlier run can pass for a new copy.
for %%f in (bios.bmp FLASHSTP.BAT cycle.bat recover.bat reboot.com) do if exist %%f del %%f
for %%f in (keepattr.bat clearatt.bat iscycle.bat FLASHED.FLG FLASHERR.FLG) do if exist %%f del %%f
copy /y NEW\*.* . > nul
rem NEW goes at once, so that its room is free again for what follows.
cd NEW
for %%f in (*.*) do del %%f
cd ..
rd NEW
for %%f in (bios.bmp FLASHSTP.BAT cycle.bat recover.bat reboot.com) do if not exist %%f goto nocopy
for %%f in (keepattr.bat clearatt.bat iscycle.bat) do if not exist %%f goto nocopy
if exist FLASHED.FLG goto nocopy

rem Keep the user's files. An incomplete set from an interrupted run is
rem made afresh.
if not exist SAVED\nul md SAVED
for %%f in (msdos.sys autoexec.bat config.sys attribs.bat clear.flg) do if exist SAVED\%%f del SAVED\%%f
for %%f in (autoexec.no config.no msdos.no autoexec.emp config.emp msdos.emp) do if exist SAVED\%%f del SAVED\%%f
for %%f in (msdos.sys autoexec.bat config.sys attribs.bat clear.flg) do if exist SAVED\%%f goto nodel
for %%f in (autoexec.no config.no msdos.no autoexec.emp config.emp msdos.emp) do if exist SAVED\%%f goto nodel
rem attribs.bat gets the attrib commands for the files' attributes, ending
rem in a line that shows it was written whole; autoexec.no and config.no
rem stand for a file that is not there, .emp for an empty one.
echo>SAVED\attribs.bat rem Attributes of the user's start-up files, by name.
call keepattr.bat msdos sys
call keepattr.bat autoexec bat
call keepattr.bat config sys
echo>>SAVED\attribs.bat rem complete
rem The copies are made only once the notes are known whole: each
rem keepattr.bat ends its own with "rem NAME noted", and "rem complete"
rem comes after them.
find "rem msdos noted" < SAVED\attribs.bat > nul
if errorlevel 1 goto unnoted
find "rem autoexec noted" < SAVED\attribs.bat > nul
if errorlevel 1 goto unnoted
find "rem config noted" < SAVED\attribs.bat > nul
if errorlevel 1 goto unnoted
find "rem complete" < SAVED\attribs.bat > nul
if errorlevel 1 goto unnoted
rem MS-DOS's copy sees no hidden or system file and copies no file of 0
rem bytes; xcopy /h copies both, byte for byte, so the user's files keep
rem their attributes throughout. The copies in SAVED, which xcopy makes
rem with the attributes of the originals, are cleared to plain files.
rem An empty file is made empty all the same.
xcopy /h /y c:\msdos.sys SAVED\ > nul
if exist SAVED\autoexec.no goto keptauto
if exist SAVED\autoexec.emp goto emptauto
xcopy /h /y c:\autoexec.bat SAVED\ > nul
goto keptauto
:emptauto
type nul > SAVED\autoexec.bat
:keptauto
if exist SAVED\config.no goto keptconf
if exist SAVED\config.emp goto emptconf
xcopy /h /y c:\config.sys SAVED\ > nul
goto keptconf
:emptconf
type nul > SAVED\config.sys
:keptconf
call clearatt.bat SAVED\msdos.sys
call clearatt.bat SAVED\autoexec.bat
call clearatt.bat SAVED\config.sys
if not exist SAVED\msdos.sys goto unkept
if exist SAVED\msdos.emp goto unkept
if not exist SAVED\autoexec.no if not exist SAVED\autoexec.bat goto unkept
if not exist SAVED\config.no if not exist SAVED\config.sys goto unkept
echo>SAVED\saved.flg saved
if not exist SAVED\saved.flg goto noflag

rem The cycle's versions of the three files, each with the line "Bootcrest
rem logo cycle" that marks it as the cycle's own, written last, so that it
rem shows the file was written whole. autoexec.bat comes first, in one copy
rem of a version written whole beforehand: from then on every start runs
rem cycle.bat, which restores the user's files should the staging stop
rem before its end. msdos.sys, which starts MS-DOS, comes last, so that a
rem cycle that was not staged whole is never run (cycle.bat then only
rem restores). Each file's attributes are cleared just before it is written.
rem msdos.sys: the [Paths] lines - WinDir=, WinBootDir=, UninstallDir=,
rem HostWinBootDrv= - and the [Options] lines that disk access depends on -
rem DblSpace=, DrvSpace=, DoubleBuffer=, LoadTop= - from the kept copy, with
rem BootGUI=0. The start-up menu, logo and network settings of a Windows
rem start are left out. The comment lines keep the file longer than the 1024
rem bytes that Windows requires.
echo>AUTOEXEC.CYC @echo off
echo>>AUTOEXEC.CYC set PATH=%windir%
echo>>AUTOEXEC.CYC set PATH=%%PATH%%;%windir%\command
echo>>AUTOEXEC.CYC c:\temp\BiosP\utility\cycle.bat
echo>>AUTOEXEC.CYC rem Bootcrest logo cycle
call iscycle.bat AUTOEXEC.CYC
if errorlevel 1 goto undo
call clearatt.bat c:\autoexec.bat
copy /y AUTOEXEC.CYC c:\autoexec.bat > nul
call clearatt.bat c:\config.sys
echo>c:\config.sys rem Bootcrest logo cycle: no drivers
call clearatt.bat c:\msdos.sys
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
rem Should a file not have been written whole, the user's files are given
rem back.
call iscycle.bat c:\autoexec.bat
if errorlevel 1 goto undo
call iscycle.bat c:\config.sys
if errorlevel 1 goto undo
call iscycle.bat c:\msdos.sys
if errorlevel 1 goto undo
echo>LAST.TXT OK: the logo cycle is staged and runs when the computer restarts.
goto report

:undo
call recover.bat
c:
cd \temp\BiosP\utility
if not exist LAST.TXT goto unundone
find "Recovery OK" < LAST.TXT > nul
if errorlevel 1 goto unundone
echo>LAST.TXT FAIL: the cycle's start-up files could not be written; the user's files are restored.
goto report
:unundone
echo>LAST.TXT FAIL: the cycle's start-up files could not be written, nor the user's all restored; see README.
goto report

:full
del LAST.TXT
del prog.tmp
echo>prog.txt FAIL: no room on drive C: for the result in c:\temp\BiosP\utility.
goto end
:stale
echo>prog.txt FAIL: LAST.TXT or prog.tmp in c:\temp\BiosP\utility cannot be replaced.
goto end
:isnt
echo>LAST.TXT FAIL: not Windows 95/98, OS is Windows_NT.
goto report
:notw9x
echo>LAST.TXT FAIL: not Windows 95/98, c:\msdos.sys lacks the [Options] section or the WinDir= line.
goto report
:nopipe
echo>LAST.TXT FAIL: a pipe cannot run; the drive of TEMP may be full.
goto report
:isme
echo>LAST.TXT FAIL: Windows ME starts no MS-DOS, so the logo cycle cannot run on it.
goto report
:nonew
echo>LAST.TXT FAIL: the directory c:\temp\BiosP\utility\NEW cannot be made.
goto report
:locked
echo>LAST.TXT FAIL: a file in c:\temp\BiosP\utility is read-only, hidden or system and cannot be replaced.
goto report
:noflash
echo>LAST.TXT FAIL: the flash step FLASHSTP.BAT is missing in the utility directory, see flashstp.txt.
goto report
:nologo
echo>LAST.TXT FAIL: bios.bmp is missing in the utility directory.
goto report
:nocopy
echo>LAST.TXT FAIL: the files of the utility directory could not all be copied to c:\temp\BiosP\utility.
goto report
:noundo
copy /y LAST.TXT RECOVER.TXT > nul
echo>LAST.TXT FAIL: the logo cycle staged before could not be undone; the recovery said:
type RECOVER.TXT >> LAST.TXT
goto report
:owned
echo>LAST.TXT FAIL: a start-up file is the logo cycle's own and no complete set of the user's files is kept; see README.
goto report
:nodel
echo>LAST.TXT FAIL: an earlier file in c:\temp\BiosP\utility\SAVED cannot be deleted.
goto report
:unnoted
echo>LAST.TXT FAIL: the notes on the user's start-up files could not be written whole in SAVED; see README.
goto report
:unkept
echo>LAST.TXT FAIL: no copy of the user's start-up files could be kept in c:\temp\BiosP\utility\SAVED.
goto report
:noflag
echo>LAST.TXT FAIL: the marker SAVED\saved.flg could not be written.

:report
rem NEW is only the way in: it goes.
if not exist NEW\nul goto result
cd NEW
for %%f in (*.*) do del %%f
cd ..
rd NEW
:result
find ": " < LAST.TXT > nul
if not errorlevel 1 goto written
echo>LAST.TXT FAIL: the reason could not be written; drive C: may be full.
:written
copy /y LAST.TXT prog.tmp > nul
find ": " < prog.tmp > nul
if not errorlevel 1 goto ready
echo>prog.tmp FAIL: c:\temp\BiosP\utility\LAST.TXT cannot be copied to prog.tmp.
:ready
if exist prog.txt del prog.txt
ren prog.tmp prog.txt
:end
