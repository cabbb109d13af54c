@echo off
rem Bootcrest recovery: gives c:\msdos.sys, c:\config.sys and c:\autoexec.bat
rem back as they were before the logo cycle was staged, content and
rem attributes, from the set that win98Set.bat keeps in
rem c:\temp\BiosP\utility\SAVED. It runs under Windows 95/98 - started by the
rem wizard or by hand - and in MS-DOS - called by cycle.bat or typed at the
rem prompt - from any directory.
rem
rem The set counts only once its marker saved.flg is there; without it there
rem is nothing to restore and nothing is changed. A set that lacks a file is
rem not used. The files are put back one at a time, each over the cycle's
rem one, so that C:\ never lacks one: msdos.sys first, autoexec.bat last. A
rem file that was not there - autoexec.no, config.no - is deleted again, an
rem empty one - .emp - is made empty again. Only when every file is back is
rem the set dropped, marker first, so that a second run changes nothing.
rem Should a file not be put back, the set stays for another run.
rem
rem The outcome, "Recovery OK: ..." or "Recovery FAIL: " and the reason, is
rem shown and written to LAST.TXT in the work directory where it arises;
rem cycle.bat and win98Set.bat read it. No decision rests on a variable.
set DIRCMD=
if exist c:\temp\BiosP\utility\SAVED\saved.flg goto restore
if exist c:\temp\BiosP\utility\SAVED\clear.flg goto reattr
echo Recovery: no kept set is marked complete in C:\TEMP\BIOSP\UTILITY\SAVED; nothing is changed.
goto end
:reattr
rem A staging stopped while the attributes of the user's files were
rem cleared for their copy, before its set was complete: the files are the
rem user's own, and attribs.bat, written whole before clear.flg, gives their
rem attributes back.
c:
cd \temp\BiosP\utility
call SAVED\attribs.bat
c:
cd \temp\BiosP\utility
del SAVED\clear.flg
echo>LAST.TXT Recovery OK: no kept set was complete; the start-up files have their attributes back.
goto report
:restore
c:
cd \temp\BiosP\utility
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

rem attrib takes all switches in one command on Windows 95/98 and must, for
rem hidden or system files; Wine's attrib applies only the last switch of
rem each sign, so the others follow alone.
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -s -h -r %%f > nul
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -s %%f > nul
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -h %%f > nul

copy /y SAVED\msdos.sys c:\msdos.sys > nul
dir /a /b c:\msdos.sys | find "." > nul
if errorlevel 1 goto notback
find "Bootcrest logo cycle" < c:\msdos.sys > nul
if not errorlevel 1 goto notback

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
goto auto
:noconf
if exist c:\config.sys del c:\config.sys
dir /a /b c:\config.sys | find "." > nul
if not errorlevel 1 goto notback

:auto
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
goto attribs
:noauto
if exist c:\autoexec.bat del c:\autoexec.bat
dir /a /b c:\autoexec.bat | find "." > nul
if not errorlevel 1 goto notback

:attribs
call SAVED\attribs.bat
c:
cd \temp\BiosP\utility
del SAVED\saved.flg
if exist SAVED\saved.flg goto flagged
for %%f in (msdos.sys autoexec.bat config.sys attribs.bat clear.flg) do if exist SAVED\%%f del SAVED\%%f
for %%f in (autoexec.no config.no autoexec.emp config.emp) do if exist SAVED\%%f del SAVED\%%f
echo>LAST.TXT Recovery OK: the start-up files are restored.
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
