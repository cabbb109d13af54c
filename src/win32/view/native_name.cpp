/*
 * Adds, reads and removes a window's name as a global atom in a window property; each
 * setNativeName call takes an atom reference that clearNativeName releases.
 */
#include "native_name.h"

namespace win32 {

void setNativeName(HWND hwnd, const std::string& name) {
    const ATOM atom = GlobalAddAtomA(name.c_str());
    SetPropA(hwnd, kNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
}

void clearNativeName(HWND hwnd) {
    // RemovePropA hands back the stored atom, 0 when no name was set, so an unnamed window
    // releases nothing.
    const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(RemovePropA(hwnd, kNameProperty)));
    if (atom != 0) GlobalDeleteAtom(atom);
}

std::string nativeName(HWND hwnd) {
    const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropA(hwnd, kNameProperty)));
    if (atom == 0) return {};
    char buffer[256];
    const UINT length = GlobalGetAtomNameA(atom, buffer, sizeof buffer);
    return std::string(buffer, length);
}

}  // namespace win32
