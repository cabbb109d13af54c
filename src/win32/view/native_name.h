#pragma once
// The model name of a native window ("Form1" for a window, "Form1.Label4(0)" for a control), kept
// as a global atom in a window property so that another process can find the window by name.
#include <windows.h>

#include <string>

namespace win32 {

inline constexpr const char* kNameProperty = "BootcrestName";

void setNativeName(HWND hwnd, const std::string& name);
// Removes the property and releases its atom.
void clearNativeName(HWND hwnd);
// "" when the window carries no name.
std::string nativeName(HWND hwnd);

}  // namespace win32
