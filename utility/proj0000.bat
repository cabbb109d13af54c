@echo off
rem Bootcrest BIOS-type probe. %1 is the install directory in double quotes.
rem
rem Writes the BIOS vendor that biosprobe.exe reports to BVersion.txt in the
rem utility directory. The result is written completely under the name
rem c:\temp\bversion.tmp first; only then does BVersion.txt appear, as a copy
rem of the finished file made in one write. The wizard retries as long as it
rem cannot open or read the file, so it never judges a part of the result.
rem The install directory is named at most once a line, so that no line grows
rem beyond the 127 characters of COMMAND.COM.
rem biosprobe.exe prints the vendor without a line end; the line end added
rem here keeps the file from being empty should the helper not run at all.
if not exist c:\temp\nul md c:\temp
%1\utility\biosprobe.exe > c:\temp\bversion.tmp
echo.>> c:\temp\bversion.tmp
copy /y c:\temp\bversion.tmp %1\utility\BVersion.txt > nul
del c:\temp\bversion.tmp
