#pragma once
// Finds the native window of a model window or control by its model name, in any process of the
// desktop: for tests and end-to-end runs that drive the program from outside.
#include <windows.h>

#include <string>

namespace win32 {

// The control `controlFullName` ("Command1", "Label4(0)") of the window `formName`; with an empty
// control name, the window itself. nullptr when none is found.
HWND findControl(const std::string& formName, const std::string& controlFullName);

}  // namespace win32
