@echo off
rem keepattr.bat NAME (for win98Set.bat, in the work directory): appends to
rem SAVED\attribs.bat the attrib commands that give c:\NAME back the
rem attributes it has now, once a plain copy - archive only - has taken its
rem place. Nothing when it has no other attributes.
rem
rem An attribute is there when "dir /a:X /b FILE" lists the file: its name
rem has a dot, while "File not found" has none or goes to the error output.
rem Windows 95/98's attrib changes a hidden or system file only when every
rem switch comes in one command; Wine's attrib applies only the last switch of
rem each sign. So attribs.bat gets the whole command, then each switch alone.
set BCS=
set BCH=
set BCR=
set BCA=
dir /a:s /b c:\%1 | find "." > nul
if not errorlevel 1 set BCS=+s
dir /a:h /b c:\%1 | find "." > nul
if not errorlevel 1 set BCH=+h
dir /a:r /b c:\%1 | find "." > nul
if not errorlevel 1 set BCR=+r
dir /a:a /b c:\%1 | find "." > nul
if errorlevel 1 set BCA=-a
if "%BCS%%BCH%%BCR%%BCA%"=="" goto end
echo>>SAVED\attribs.bat attrib %BCS% %BCH% %BCR% %BCA% c:\%1
if not "%BCS%"=="" echo>>SAVED\attribs.bat attrib %BCS% c:\%1
if not "%BCH%"=="" echo>>SAVED\attribs.bat attrib %BCH% c:\%1
if not "%BCR%"=="" echo>>SAVED\attribs.bat attrib %BCR% c:\%1
if not "%BCA%"=="" echo>>SAVED\attribs.bat attrib %BCA% c:\%1
:end
set BCS=
set BCH=
set BCR=
set BCA=
