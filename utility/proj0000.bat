@echo off
rem Bootcrest BIOS-type probe. %1 is the install directory in double quotes.
rem
rem Writes the BIOS vendor that biosprobe.exe reports to BVersion.txt in the
rem utility directory, so that the file appears whole: the wizard opens it
rem as soon as it is there, and on Windows 95/98 a file that a DOS program
rem still writes may not be opened. The result is written completely as
rem c:\temp\bvprobe.tmp, copied to the utility directory as bversion.tmp and
rem renamed there to BVersion.txt, from inside that directory: a rename does
rem not take a path quoted in part in every interpreter. When the current
rem drive is another than the install directory's, the result is copied to
rem BVersion.txt instead. A result left over from an earlier run is deleted
rem first.
rem The install directory is named at most once a line, so that no line grows
rem beyond the 127 characters of COMMAND.COM.
rem biosprobe.exe prints the vendor without a line end; the line end added
rem here keeps the file from being empty should the helper not run at all.
if not exist c:\temp\nul md c:\temp
del %1\utility\BVersion.txt > nul
del %1\utility\bversion.tmp > nul
%1\utility\biosprobe.exe > c:\temp\bvprobe.tmp
echo.>> c:\temp\bvprobe.tmp
copy /y c:\temp\bvprobe.tmp %1\utility\bversion.tmp > nul
cd %1\utility
if exist bversion.tmp ren bversion.tmp BVersion.txt
if exist BVersion.txt goto done
copy /y c:\temp\bvprobe.tmp %1\utility\BVersion.txt > nul
:done
del c:\temp\bvprobe.tmp
