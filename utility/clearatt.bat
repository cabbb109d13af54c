@echo off
rem clearatt.bat FILE (for win98Set.bat): clears the system, hidden and
rem read-only attributes of FILE, so that it can be replaced or, in SAVED,
rem copied back. attrib takes all switches in one command on Windows 95/98
rem (and must, for hidden or system files); Wine's attrib applies only the
rem last switch of each sign, so the others follow alone.
attrib -s -h -r %1 > nul
attrib -s %1 > nul
attrib -h %1 > nul
