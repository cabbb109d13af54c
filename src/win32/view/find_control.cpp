/*
 * Finds a window by the name stored on it: each top-level window whose name equals the form name
 * has its descendants searched, and the first match ends both enumerations through the shared
 * Search record.
 */
#include "find_control.h"

#include "native_name.h"

namespace win32 {

namespace {

struct Search {
    std::string formName;
    std::string wanted;  // the full name to match
    HWND found = nullptr;
};

BOOL CALLBACK matchChild(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    if (nativeName(hwnd) != search->wanted) return TRUE;
    search->found = hwnd;
    return FALSE;
}

BOOL CALLBACK matchTopLevel(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    if (nativeName(hwnd) != search->formName) return TRUE;
    if (search->wanted == search->formName) {
        search->found = hwnd;
        return FALSE;
    }
    // EnumChildWindows visits every descendant, also the controls inside frames.
    EnumChildWindows(hwnd, matchChild, param);
    // FALSE stops EnumWindows once a child matched; TRUE goes on to the next top-level window of
    // the same form name.
    return search->found == nullptr;
}

}  // namespace

HWND findControl(const std::string& formName, const std::string& controlFullName) {
    // "Form1" with "Label4(0)" is looked for as "Form1.Label4(0)"; an empty control name makes the
    // form's own window the match.
    Search search{formName, controlFullName.empty() ? formName : formName + "." + controlFullName};
    EnumWindows(matchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace win32
