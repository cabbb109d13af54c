@echo off
rem Bootcrest recovery: gives c:\msdos.sys, c:\config.sys and c:\autoexec.bat
rem back as they were before the logo cycle was staged, content and
rem attributes, from the set that win98Set.bat keeps in
rem c:\temp\BiosP\utility\SAVED. It runs under Windows 95/98 - started by the
rem wizard or by hand - and in MS-DOS - called by cycle.bat or typed at the
rem prompt, also after a start from a floppy - from any directory.
rem
rem The set counts only once its marker saved.flg is there; without it there
rem is nothing to restore and nothing is changed. A set that lacks a file is
rem not used. The files are put back one at a time, each over the cycle's
rem one, so that C:\ never lacks one, and each gets its attributes as soon as
rem it is back and checked: msdos.sys first, autoexec.bat last, since the
rem user's own autoexec.bat makes the next start the user's own and nothing
rem of the cycle runs then. A file that was not there - autoexec.no,
rem config.no - is deleted again, an empty one - .emp - is made empty again.
rem Only when every file is back is the set dropped, marker first, so that a
rem second run changes nothing. Should a file not be put back, the set stays
rem for another run.
rem
rem The outcome, "Recovery OK: ..." or "Recovery FAIL: " and the reason, is
rem shown and written to LAST.TXT in the work directory where it arises;
rem cycle.bat and win98Set.bat read it. No decision rests on a variable.
set DIRCMD=
set COPYCMD=
if exist c:\temp\BiosP\utility\SAVED\saved.flg goto tools
if exist c:\temp\BiosP\utility\SAVED\clear.flg goto tools
echo Recovery: no kept set is marked complete in C:\TEMP\BIOSP\UTILITY\SAVED; nothing is changed.
goto end

:tools
c:
cd \temp\BiosP\utility
rem FIND and ATTRIB are programs of C:\WINDOWS\COMMAND, which a start from a
rem floppy leaves off the PATH. A FIND that does not run leaves the
rem errorlevel as it was, so it must give 0 once and 1 once; ATTRIB must
rem make a file read-only.
find "Bootcrest recovery" < c:\temp\BiosP\utility\recover.bat > nul
if errorlevel 1 goto notools
find "Bootcrest recovery" < nul > nul
if not errorlevel 1 goto notools
attrib -r SAVED\tools.tst > nul
echo>SAVED\tools.tst ATTRIB runs.
attrib +r SAVED\tools.tst > nul
dir /a:r /b SAVED\tools.tst | find "." > nul
if errorlevel 1 goto notools
attrib -r SAVED\tools.tst > nul
del SAVED\tools.tst
if exist SAVED\saved.flg goto restore

rem A staging stopped while the attributes of the user's files were
rem cleared for their copy, before its set was complete: the files are the
rem user's own, and attribs.bat, known whole before clear.flg was written,
rem gives their attributes back.
find "rem complete" < SAVED\attribs.bat > nul
if errorlevel 1 goto lacking
call SAVED\attribs.bat msdos
call SAVED\attribs.bat config
call SAVED\attribs.bat autoexec
c:
cd \temp\BiosP\utility
del SAVED\clear.flg
echo>LAST.TXT Recovery OK: no kept set was complete; the start-up files have their attributes back.
goto report

:restore
if not exist SAVED\msdos.sys goto lacking
if exist SAVED\autoexec.no goto hasauto
if exist SAVED\autoexec.emp goto hasauto
if not exist SAVED\autoexec.bat goto lacking
:hasauto
if exist SAVED\config.no goto hasconf
if exist SAVED\config.emp goto hasconf
if not exist SAVED\config.sys goto lacking
:hasconf
find "rem complete" < SAVED\attribs.bat > nul
if errorlevel 1 goto lacking

rem Each file's attributes are cleared before it is replaced, here and not
rem by clearatt.bat: when a staging undoes an earlier one, the clearatt.bat
rem in the work directory is the earlier one's. attrib takes
rem all switches in one command on Windows 95/98 and must, for hidden or
rem system files; Wine's attrib applies only the last switch of each sign,
rem so the others follow alone.
attrib -s -h -r c:\msdos.sys > nul
attrib -s c:\msdos.sys > nul
attrib -h c:\msdos.sys > nul
copy /y SAVED\msdos.sys c:\msdos.sys > nul
dir /a /b c:\msdos.sys | find "." > nul
if errorlevel 1 goto notback
find "Bootcrest logo cycle" < c:\msdos.sys > nul
if not errorlevel 1 goto notback
call SAVED\attribs.bat msdos

attrib -s -h -r c:\config.sys > nul
attrib -s c:\config.sys > nul
attrib -h c:\config.sys > nul
if exist SAVED\config.no goto noconf
if exist SAVED\config.emp goto empconf
copy /y SAVED\config.sys c:\config.sys > nul
goto chkconf
:empconf
type nul > c:\config.sys
:chkconf
dir /a /b c:\config.sys | find "." > nul
if errorlevel 1 goto notback
find "Bootcrest logo cycle" < c:\config.sys > nul
if not errorlevel 1 goto notback
call SAVED\attribs.bat config
goto auto
:noconf
if exist c:\config.sys del c:\config.sys
rem A redirection from a file that is not there skips its command: the
rem find from nul sets the errorlevel to 1 first.
find "Bootcrest logo cycle" < nul > nul
find "Bootcrest logo cycle" < c:\config.sys > nul
if not errorlevel 1 goto notback

:auto
attrib -s -h -r c:\autoexec.bat > nul
attrib -s c:\autoexec.bat > nul
attrib -h c:\autoexec.bat > nul
if exist SAVED\autoexec.no goto noauto
if exist SAVED\autoexec.emp goto empauto
copy /y SAVED\autoexec.bat c:\autoexec.bat > nul
goto chkauto
:empauto
type nul > c:\autoexec.bat
:chkauto
dir /a /b c:\autoexec.bat | find "." > nul
if errorlevel 1 goto notback
find "Bootcrest logo cycle" < c:\autoexec.bat > nul
if not errorlevel 1 goto notback
call SAVED\attribs.bat autoexec
goto drop
:noauto
if exist c:\autoexec.bat del c:\autoexec.bat
find "Bootcrest logo cycle" < nul > nul
find "Bootcrest logo cycle" < c:\autoexec.bat > nul
if not errorlevel 1 goto notback

:drop
c:
cd \temp\BiosP\utility
del SAVED\saved.flg
if exist SAVED\saved.flg goto flagged
for %%f in (msdos.sys autoexec.bat config.sys attribs.bat clear.flg) do if exist SAVED\%%f del SAVED\%%f
for %%f in (autoexec.no config.no autoexec.emp config.emp) do if exist SAVED\%%f del SAVED\%%f
echo>LAST.TXT Recovery OK: the start-up files are restored.
goto report

:notools
echo>LAST.TXT Recovery FAIL: FIND or ATTRIB cannot be run; type PATH C:\WINDOWS\COMMAND first. Nothing is changed.
goto report
:lacking
echo>LAST.TXT Recovery FAIL: the kept set in C:\TEMP\BIOSP\UTILITY\SAVED lacks a file; nothing is changed.
goto report
:notback
echo>LAST.TXT Recovery FAIL: the start-up files could not all be put back; their kept copies stay in SAVED.
goto report
:flagged
echo>LAST.TXT Recovery FAIL: the files are back, but SAVED\saved.flg could not be deleted.
:report
type LAST.TXT
:end
