/*
 * Controls the program from a separate test process. stageTree copies the built install tree into
 * a fresh temporary directory and can add a probe script that reports an Award BIOS; Program
 * starts the executable from that copy and ends it on destruction if it is still running. find and
 * waitFor locate windows and controls by model name through win32::findControl, polling with
 * eventually, and text, click, select, close and answer act on them by sending or posting messages
 * across the process boundary. The geometry helpers turn stored twips into pixels for layout
 * checks, and openInstructionsPage and openMainPage walk the fixed startup path that most tests
 * begin with.
 */
#include "driver.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "win32/view/find_control.h"

namespace fs = std::filesystem;

namespace e2e {

namespace {

// Converts in two calls: the first, with input length -1, returns the size including the
// terminator, and the second fills that many bytes; the resize then drops the terminator. For
// L"ab", n is 3 and the result holds two characters.
std::string narrow(const std::wstring& w) {
    int n = WideCharToMultiByte(CP_ACP, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, w.c_str(), -1, s.data(), n, nullptr, nullptr);
    s.resize(static_cast<size_t>(n - 1));
    return s;
}

// Reads the screen's dots per inch along the given axis (LOGPIXELSX or LOGPIXELSY) from a screen
// device context, which is released before returning.
int pixelsPerInch(int axis) {
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, axis);
    ReleaseDC(nullptr, dc);
    return dpi;
}

// Passed to findMessageBox through the LPARAM of EnumWindows: the process whose dialogs count, and
// the first match, null until one is found.
struct BoxSearch {
    DWORD pid;
    HWND found;
};

// Stops at the first visible dialog window of the process (a named function: the callback must be
// stdcall, which a lambda is not in a 32-bit build).
BOOL CALLBACK findMessageBox(HWND hwnd, LPARAM param) {
    auto* s = reinterpret_cast<BoxSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    // The owner check keeps dialogs of other processes out; returning FALSE stops EnumWindows at
    // the first match.
    if (owner == s->pid && IsWindowVisible(hwnd) && std::wstring(cls) == L"#32770") {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

std::string builtTree() {
    // The tree the build made, unless BOOTCREST_TREE names another (the 32-bit test programs run
    // against the shipped 32-bit build's). A Unix path; Wine shows the Unix root as drive Z:.
    char chosen[MAX_PATH];
    // The call returns 0 when the variable is unset, and the size it needs (not less than the
    // buffer) when the value does not fit; only a count strictly inside the buffer means the value
    // was copied whole, so any other count falls back to the compiled-in path.
    const DWORD n = GetEnvironmentVariableA("BOOTCREST_TREE", chosen, sizeof chosen);
    std::string path = std::string("Z:") + (n > 0 && n < sizeof chosen ? chosen : BOOTCREST_TREE);
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

std::string stageTree(const std::string& name, bool awardProbe) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const fs::path tree = fs::path(temp) / ("bootcrest-e2e-" + name);
    // Removing first clears whatever an earlier run under the same name left behind, so each stage
    // starts from an exact copy.
    fs::remove_all(tree);
    fs::create_directories(tree);
    fs::copy(builtTree(), tree, fs::copy_options::recursive);
    if (awardProbe) {
        // Reports an Award BIOS the way the real probe reports a vendor: written under another
        // name, then renamed, so that the program never reads a half-written file.
        std::ofstream bat(tree / "utility" / "proj0000.bat", std::ios::binary | std::ios::trunc);
        const std::string utility = (tree / "utility").string();
        // With no blank before the redirection, echo writes the vendor line without a trailing
        // blank.
        bat << "@echo off\r\n"
            << "echo Award Modular BIOS v6.00PG> \"" << utility << "\\BVERSION.TMP\"\r\n"
            << "ren \"" << utility << "\\BVERSION.TMP\" BVersion.txt\r\n";
    }
    return tree.string();
}

Program::Program(const std::string& exePath) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    std::string cmd = "\"" + exePath + "\"";
    // On failure pi_ is zeroed, so pid() gives 0, waitExit returns false and the destructor does
    // nothing.
    if (!CreateProcessA(exePath.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_))
        pi_ = {};
}

Program::~Program() {
    if (!pi_.hProcess) return;
    // A program that is still running is terminated with exit code 99 and given up to five seconds
    // to end before its handles are closed; one that has already ended only has its handles
    // closed.
    if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(pi_.hProcess, 99);
        WaitForSingleObject(pi_.hProcess, 5000);
    }
    CloseHandle(pi_.hThread);
    CloseHandle(pi_.hProcess);
}

bool Program::waitExit(DWORD ms) { return pi_.hProcess && WaitForSingleObject(pi_.hProcess, ms) == WAIT_OBJECT_0; }

DWORD Program::exitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(pi_.hProcess, &code);
    return code;
}

HWND find(const std::string& form, const std::string& control) { return win32::findControl(form, control); }

// On timeout this still returns whatever the last poll found, which may be a hidden window, or
// null when nothing matched.
HWND waitFor(const std::string& form, const std::string& control, bool mustBeVisible, DWORD ms) {
    HWND found = nullptr;
    eventually(
        [&] {
            found = find(form, control);
            return found && (!mustBeVisible || visible(found));
        },
        ms);
    return found;
}

bool visible(HWND hwnd) { return hwnd && IsWindowVisible(hwnd); }

std::string text(HWND hwnd) {
    // The wide message: the ANSI one comes back cut short across processes under Wine.
    const LRESULT length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    // One character more than the reported length leaves room for the terminator that WM_GETTEXT
    // writes; the resize then drops it.
    std::wstring w(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(hwnd, WM_GETTEXT, w.size(), reinterpret_cast<LPARAM>(w.data()));
    w.resize(static_cast<size_t>(length));
    return narrow(w);
}

void click(HWND hwnd) { PostMessageW(hwnd, BM_CLICK, 0, 0); }

void select(HWND list, int index) {
    // LB_SETCURSEL raises no notification by itself, so LBN_SELCHANGE is posted to the parent by
    // hand, with the list's identifier and handle, as a user's click would produce.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

void close(HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }

SIZE clientPixels(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    // The client rectangle always starts at 0,0, so right and bottom are already the width and
    // height.
    return SIZE{r.right - r.left, r.bottom - r.top};
}

RECT rectInWindow(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    // A null source means screen coordinates; the RECT is mapped as its two corner POINTs into the
    // root window's client area.
    MapWindowPoints(nullptr, GetAncestor(control, GA_ROOT), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

POINT clientOriginOnScreen(HWND window) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return origin;
}

// An inch is 1440 twips, so at 96 dpi 720 twips give 48 pixels; MulDiv rounds to the nearest
// pixel.
int twipsToPixelsX(int twips) { return MulDiv(twips, pixelsPerInch(LOGPIXELSX), 1440); }
int twipsToPixelsY(int twips) { return MulDiv(twips, pixelsPerInch(LOGPIXELSY), 1440); }

HWND openInstructionsPage() {
    // Fifteen seconds covers the splash screen's three seconds before the About box appears.
    if (!waitFor("frmAbout", "", true, 15000)) return nullptr;
    click(find("frmAbout", "cmdOK"));
    return waitFor("Form8");
}

HWND openMainPage() {
    if (!openInstructionsPage()) return nullptr;
    for (const char* box : {"Check1", "Check2", "Check3"}) {
        HWND check = waitFor("Form8", box);
        click(check);
        // click only posts BM_CLICK, so each tick is confirmed before the next box is clicked;
        // pressing Next while a box is still unticked brings up a reminder instead of the main
        // page.
        eventually([&] { return SendMessageW(check, BM_GETCHECK, 0, 0) == BST_CHECKED; });
    }
    click(waitFor("Form8", "Command1"));
    return waitFor("Form1");
}

std::optional<Box> waitMessageBox(DWORD pid, DWORD ms) {
    BoxSearch search{pid, nullptr};
    if (!eventually(
            [&] {
                // Reset before each pass so that a handle from an earlier pass never counts as
                // found.
                search.found = nullptr;
                EnumWindows(findMessageBox, reinterpret_cast<LPARAM>(&search));
                return search.found != nullptr;
            },
            ms))
        return std::nullopt;
    // The prompt stands in the static control with the identifier 0xFFFF.
    HWND prompt = GetDlgItem(search.found, 0xFFFF);
    // The title comes from the dialog's own text; a dialog without the prompt control yields an
    // empty prompt.
    return Box{search.found, text(search.found), prompt ? text(prompt) : std::string()};
}

// WM_COMMAND with the button's identifier and BN_CLICKED acts as a press of that button; posting
// it lets the caller carry on while the program runs the code that follows its message box.
void answer(const Box& box, int button) { PostMessageW(box.hwnd, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

}  // namespace e2e
