@echo off
rem Bootcrest recovery: gives c:\msdos.sys, c:\autoexec.bat and c:\config.sys
rem back as they were before the logo cycle was staged, content and
rem attributes, from the set that win98Set.bat keeps in
rem c:\temp\BiosP\utility\SAVED. It runs under Windows 95/98 (started by the
rem wizard or by hand) and in MS-DOS (called by cycle.bat), from any
rem directory, and uses only copy, del and attrib.
rem
rem The set counts only once its marker saved.flg is there; without it there
rem is nothing to restore and nothing is changed. A file that was not there
rem (autoexec.no, config.no) is deleted again. Each file is deleted and then
rem copied back; only when every file is back is the set dropped, marker
rem first, so that a second run changes nothing. Should a file not be
rem replaced, the set stays for another run.
if not exist c:\temp\BiosP\utility\SAVED\saved.flg goto end

rem attrib takes all switches in one command on Windows 95/98 (and must, for
rem hidden or system files); Wine's attrib applies only the last switch of
rem each sign, so the others follow alone.
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -s -h -r %%f > nul
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -s %%f > nul
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -h %%f > nul

for %%f in (msdos.sys autoexec.bat config.sys) do if exist c:\%%f del c:\%%f
for %%f in (msdos.sys autoexec.bat config.sys) do if exist c:\%%f goto failed
copy c:\temp\BiosP\utility\SAVED\msdos.sys c:\msdos.sys > nul
if not exist c:\temp\BiosP\utility\SAVED\autoexec.no copy c:\temp\BiosP\utility\SAVED\autoexec.bat c:\autoexec.bat > nul
if not exist c:\temp\BiosP\utility\SAVED\config.no copy c:\temp\BiosP\utility\SAVED\config.sys c:\config.sys > nul
if not exist c:\msdos.sys goto failed
if not exist c:\temp\BiosP\utility\SAVED\autoexec.no if not exist c:\autoexec.bat goto failed
if not exist c:\temp\BiosP\utility\SAVED\config.no if not exist c:\config.sys goto failed
if exist c:\temp\BiosP\utility\SAVED\attribs.bat call c:\temp\BiosP\utility\SAVED\attribs.bat

del c:\temp\BiosP\utility\SAVED\saved.flg
for %%f in (msdos.sys autoexec.bat config.sys autoexec.no config.no attribs.bat) do if exist c:\temp\BiosP\utility\SAVED\%%f del c:\temp\BiosP\utility\SAVED\%%f
goto end

:failed
echo Bootcrest recovery: the start-up files could not all be replaced.
echo Their saved copies stay in C:\TEMP\BIOSP\UTILITY\SAVED.
:end
