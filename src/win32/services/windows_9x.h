#pragma once
// Windows 95/98 (and Me) tell themselves apart from Windows NT by the top bit of GetVersion.
// The few calls that behave differently there ask this.
#include <windows.h>

namespace win32 {

inline bool isWindows9x() { return (GetVersion() & 0x80000000u) != 0; }

}  // namespace win32
