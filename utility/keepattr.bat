@echo off
rem keepattr.bat NAME EXT (for win98Set.bat, in the work directory): notes
rem in SAVED how c:\NAME.EXT stands now, so that recover.bat can give it
rem back as it is: SAVED\NAME.no when it is not there, SAVED\NAME.emp when
rem it is empty (MS-DOS's copy does not copy a file of 0 bytes), and in
rem SAVED\attribs.bat the attrib commands that give it back its attributes
rem once a plain copy - archive only - has taken its place.
rem
rem An attribute is there when "dir /a:X /b FILE" lists the file: its name
rem has a dot, while "File not found" has none. Windows 95/98's attrib does
rem not change a hidden or system file unless the command names both of
rem those attributes, so +s and +h come last and together; Wine's attrib
rem applies only the last switch of each sign, so each follows alone too.
rem No variable is set: the environment may be full.
dir /a /b c:\%1.%2 | find "." > nul
if not errorlevel 1 goto there
echo>SAVED\%1.no absent
goto end
:there
dir /a c:\%1.%2 | find /i "%1" | find " 0 " > nul
if errorlevel 1 goto archive
echo>SAVED\%1.emp empty
:archive
dir /a:a /b c:\%1.%2 | find "." > nul
if not errorlevel 1 goto readonly
echo>>SAVED\attribs.bat attrib -a c:\%1.%2
:readonly
dir /a:r /b c:\%1.%2 | find "." > nul
if errorlevel 1 goto system
echo>>SAVED\attribs.bat attrib +r c:\%1.%2
:system
dir /a:s /b c:\%1.%2 | find "." > nul
if errorlevel 1 goto hidden
dir /a:h /b c:\%1.%2 | find "." > nul
if not errorlevel 1 goto both
echo>>SAVED\attribs.bat attrib +s c:\%1.%2
goto end
:both
echo>>SAVED\attribs.bat attrib +s +h c:\%1.%2
echo>>SAVED\attribs.bat attrib +s c:\%1.%2
echo>>SAVED\attribs.bat attrib +h c:\%1.%2
goto end
:hidden
dir /a:h /b c:\%1.%2 | find "." > nul
if errorlevel 1 goto end
echo>>SAVED\attribs.bat attrib +h c:\%1.%2
:end
