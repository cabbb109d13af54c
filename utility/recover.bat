@echo off
rem Bootcrest recovery: gives c:\msdos.sys, c:\autoexec.bat and c:\config.sys
rem back as they were before the logo cycle was staged, content and
rem attributes, from the set that win98Set.bat keeps in
rem c:\temp\BiosP\utility\SAVED. It runs under Windows 95/98 - started by the
rem wizard or by hand - and in MS-DOS - called by cycle.bat - from any
rem directory, and uses only copy, del and attrib.
rem
rem The set counts only once its marker saved.flg is there; without it there
rem is nothing to restore and nothing is changed. A set that lacks a file is
rem not used. A file that was not there - autoexec.no, config.no - is
rem deleted again. Each file is deleted and then copied back; only when
rem every file is back is the set dropped, marker first, so that a second
rem run changes nothing. Should a file not be replaced, the set stays for
rem another run.
rem
rem The outcome, "Recovery OK: ..." or "Recovery FAIL: " and the reason, is
rem shown and kept in LAST.TXT in the work directory; cycle.bat reads it.
if exist c:\temp\BiosP\utility\SAVED\saved.flg goto restore
echo Recovery: no kept set is marked complete in C:\TEMP\BIOSP\UTILITY\SAVED; nothing is changed.
goto end
:restore
c:
cd \temp\BiosP\utility

set BCREC=Recovery FAIL: the kept set in C:\TEMP\BIOSP\UTILITY\SAVED lacks a file; nothing is changed.
if not exist SAVED\msdos.sys goto report
if not exist SAVED\autoexec.no if not exist SAVED\autoexec.bat goto report
if not exist SAVED\config.no if not exist SAVED\config.sys goto report

rem attrib takes all switches in one command on Windows 95/98 and must, for
rem hidden or system files; Wine's attrib applies only the last switch of
rem each sign, so the others follow alone.
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -s -h -r %%f > nul
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -s %%f > nul
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -h %%f > nul

set BCREC=Recovery FAIL: the start-up files could not all be replaced; their kept copies stay in SAVED.
for %%f in (msdos.sys autoexec.bat config.sys) do if exist c:\%%f del c:\%%f
for %%f in (msdos.sys autoexec.bat config.sys) do if exist c:\%%f goto report
copy SAVED\msdos.sys c:\msdos.sys > nul
if not exist SAVED\autoexec.no copy SAVED\autoexec.bat c:\autoexec.bat > nul
if not exist SAVED\config.no copy SAVED\config.sys c:\config.sys > nul
if not exist c:\msdos.sys goto report
if not exist SAVED\autoexec.no if not exist c:\autoexec.bat goto report
if not exist SAVED\config.no if not exist c:\config.sys goto report
if exist SAVED\attribs.bat call SAVED\attribs.bat

set BCREC=Recovery FAIL: the files are back, but SAVED\saved.flg could not be deleted.
del SAVED\saved.flg
if exist SAVED\saved.flg goto report
for %%f in (msdos.sys autoexec.bat config.sys autoexec.no config.no attribs.bat) do if exist SAVED\%%f del SAVED\%%f
set BCREC=Recovery OK: the start-up files are restored.

:report
echo>LAST.TXT %BCREC%
echo %BCREC%
set BCREC=
:end
