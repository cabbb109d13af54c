@echo off
rem clearatt.bat (for win98Set.bat): clears the system, hidden and read-only
rem attributes of c:\msdos.sys, c:\autoexec.bat and c:\config.sys, so that
rem they can be replaced. attrib takes all switches in one command on
rem Windows 95/98 (and must, for hidden or system files); Wine's attrib
rem applies only the last switch of each sign, so the others follow alone.
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -s -h -r %%f > nul
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -s %%f > nul
for %%f in (c:\msdos.sys c:\autoexec.bat c:\config.sys) do attrib -h %%f > nul
