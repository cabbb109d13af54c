@echo off
rem Bootcrest BIOS-type probe. %1 is the install directory in double quotes.
rem
rem Writes the BIOS vendor that biosprobe.exe reports to BVersion.txt in the
rem utility directory. The result is written completely under the name
rem bversion.tmp first; only then does BVersion.txt appear, as a copy of the
rem finished file made in one write (Wine's ren does not take a path with the
rem quoted install directory in it). The wizard retries as long as it cannot
rem open or read the file, so it never judges a part of the result.
rem biosprobe.exe prints the vendor without a line end; the line end added
rem here keeps the file from being empty should the helper not run at all.
%1\utility\biosprobe.exe > %1\utility\bversion.tmp
echo.>> %1\utility\bversion.tmp
copy /y %1\utility\bversion.tmp %1\utility\BVersion.txt > nul
del %1\utility\bversion.tmp
