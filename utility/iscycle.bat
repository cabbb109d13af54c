@echo off
rem iscycle.bat [FILE] (for win98Set.bat, cycle.bat and recover.bat, in the
rem work directory): ends with errorlevel 0 when FILE is the logo cycle's
rem own - it holds the line that marks the cycle's files, "Bootcrest logo
rem cycle", which the staging writes last into each of them - and with
rem errorlevel 1 when it is not, or is not there. Without FILE: 0 when any
rem of c:\msdos.sys, c:\config.sys and c:\autoexec.bat is, 1 when none is.
rem No variable is set: the caller tests the errorlevel at once.
rem
rem The file is read through input redirection, which opens hidden and
rem system files too. A redirection from a missing file skips its command
rem and leaves the errorlevel as it was: a find that reads nothing from nul
rem sets it to 1 first, which then stands for "not there". No pipe is read:
rem one that cannot run, for want of room on the disk, would say "not there".
if not "%1"=="" goto one
call %0 c:\msdos.sys
if not errorlevel 1 goto end
call %0 c:\config.sys
if not errorlevel 1 goto end
call %0 c:\autoexec.bat
goto end
:one
find "Bootcrest logo cycle" < nul > nul
find "Bootcrest logo cycle" < %1 > nul
:end
