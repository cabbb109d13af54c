@echo off
rem keepattr.bat FILE LIST (for win98Set.bat): appends to the batch file LIST
rem the attrib commands that give FILE back the attributes it has now, once
rem a plain copy (archive only) has taken its place. Nothing when it has no
rem other attributes.
rem
rem An attribute is there when "dir /a:X /b FILE" lists the file: its name
rem has a dot, while "File not found" has none (or goes to the error output).
rem Windows 95/98's attrib changes a hidden or system file only when every
rem switch comes in one command; Wine's attrib applies only the last switch of
rem each sign. So LIST gets the whole command, then each switch on its own.
set BCS=
set BCH=
set BCR=
set BCA=
dir /a:s /b %1 | find "." > nul
if not errorlevel 1 set BCS=+s
dir /a:h /b %1 | find "." > nul
if not errorlevel 1 set BCH=+h
dir /a:r /b %1 | find "." > nul
if not errorlevel 1 set BCR=+r
dir /a:a /b %1 | find "." > nul
if errorlevel 1 set BCA=-a
if "%BCS%%BCH%%BCR%%BCA%"=="" goto end
echo attrib %BCS% %BCH% %BCR% %BCA% %1>> %2
if not "%BCS%"=="" echo attrib %BCS% %1>> %2
if not "%BCH%"=="" echo attrib %BCH% %1>> %2
if not "%BCR%"=="" echo attrib %BCR% %1>> %2
if not "%BCA%"=="" echo attrib %BCA% %1>> %2
:end
set BCS=
set BCH=
set BCR=
set BCA=
