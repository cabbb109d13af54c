@echo off
rem iscycle.bat (for win98Set.bat and cycle.bat): sets BCOWN to the start-up
rem file that is the logo cycle's own - it holds the line that marks the
rem cycle's files, "Bootcrest logo cycle" - or clears it when none is.
set BCOWN=
find "Bootcrest logo cycle" c:\msdos.sys > nul
if not errorlevel 1 set BCOWN=c:\msdos.sys
find "Bootcrest logo cycle" c:\config.sys > nul
if not errorlevel 1 set BCOWN=c:\config.sys
find "Bootcrest logo cycle" c:\autoexec.bat > nul
if not errorlevel 1 set BCOWN=c:\autoexec.bat
