@echo off
rem keepattr.bat NAME EXT (for win98Set.bat, in the work directory): notes
rem in SAVED how c:\NAME.EXT stands now, so that recover.bat can give it
rem back as it is: SAVED\NAME.no when it is not there, SAVED\NAME.emp when
rem it is empty (MS-DOS's copy does not copy a file of 0 bytes), and in
rem SAVED\attribs.bat the attrib commands that give it back its attributes
rem once a plain copy - archive only - has taken its place. Each of those
rem lines runs only when attribs.bat is called with NAME, so that every
rem file gets its attributes as soon as it is back. The last line written,
rem "rem NAME noted", shows that the notes are whole.
rem
rem An attribute is there when "dir /a:X /b FILE" lists the file: its name
rem has a dot, while "File not found" has none. Windows 95/98's attrib does
rem not change a hidden or system file unless the command names both of
rem those attributes (else it says "Not resetting hidden file"), so +s and
rem +h come last and together; Wine's attrib applies only the last switch
rem of each sign, so they come twice, in both orders.
rem No variable is set: the environment may be full.
dir /a /b c:\%1.%2 | find "." > nul
if not errorlevel 1 goto there
echo>SAVED\%1.no absent
if not exist SAVED\%1.no goto end
goto ran
:there
dir /a c:\%1.%2 | find /i "%1" | find " 0 " > nul
if errorlevel 1 goto archive
echo>SAVED\%1.emp empty
if not exist SAVED\%1.emp goto end
:archive
dir /a:a /b c:\%1.%2 | find "." > nul
if not errorlevel 1 goto readonly
echo>>SAVED\attribs.bat if "%%1"=="%1" attrib -a c:\%1.%2
:readonly
dir /a:r /b c:\%1.%2 | find "." > nul
if errorlevel 1 goto system
echo>>SAVED\attribs.bat if "%%1"=="%1" attrib +r c:\%1.%2
:system
dir /a:s /b c:\%1.%2 | find "." > nul
if errorlevel 1 goto hidden
dir /a:h /b c:\%1.%2 | find "." > nul
if not errorlevel 1 goto both
echo>>SAVED\attribs.bat if "%%1"=="%1" attrib +s c:\%1.%2
goto ran
:both
echo>>SAVED\attribs.bat if "%%1"=="%1" attrib +s +h c:\%1.%2
echo>>SAVED\attribs.bat if "%%1"=="%1" attrib +h +s c:\%1.%2
goto ran
:hidden
dir /a:h /b c:\%1.%2 | find "." > nul
if errorlevel 1 goto ran
echo>>SAVED\attribs.bat if "%%1"=="%1" attrib +h c:\%1.%2
:ran
rem A pipe that cannot run - it needs room on the disk for its temporary
rem files - reads as "not there" or "not set" above. The disk only fills up
rem while this runs, so a pipe of two that runs now shows that every pipe
rem above ran; else the notes stay without their last line.
dir /a /b c:\temp\BiosP\utility\keepattr.bat | find "." | find "." > nul
if errorlevel 1 goto end
echo>>SAVED\attribs.bat rem %1 noted
:end
