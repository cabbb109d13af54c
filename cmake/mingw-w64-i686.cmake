# Cross build of the shipped program for Windows 95/98: 32-bit, the win32 thread model
# (no winpthreads), static, PE32 with subsystem and OS version 4.0. The processor (any
# Pentium-class one: i586 code without MMX or SSE) and the runtime libraries rebuilt for it are
# set by the top-level CMakeLists.txt, on every configure.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Debugging sections (which the runtime libraries bring) are left out; the symbol table stays:
# the Windows 95/98 check (tools/win9x) tells code from data in .text by it.
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "-static -static-libgcc -static-libstdc++ -Wl,--major-subsystem-version,4 -Wl,--minor-subsystem-version,0 -Wl,--major-os-version,4 -Wl,--minor-os-version,0 -Wl,--strip-debug")
# The shipped build carries no tests: GoogleTest needs the posix thread model.
set(BOOTCREST_TESTS OFF CACHE BOOL "Build the tests" FORCE)
