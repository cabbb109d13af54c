#pragma once
// Drives the real program from another process, the way a user would: finds its windows and
// controls by name, clicks, reads what they show, answers its message boxes.
#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// The install tree that the build made, or the one that BOOTCREST_TREE names, as a Windows path.
std::string builtTree();

// A copy of the install tree in a fresh temporary directory. With `awardProbe`, the probe script
// is replaced by one that reports an Award BIOS; otherwise the real probe runs.
std::string stageTree(const std::string& name, bool awardProbe);

class Program {
public:
    explicit Program(const std::string& exePath);
    ~Program();
    DWORD pid() const { return pi_.dwProcessId; }
    // Waits for the program to end; false when it is still running after `ms`.
    bool waitExit(DWORD ms);
    DWORD exitCode() const;

private:
    PROCESS_INFORMATION pi_{};
};

// The window or control by model name, once it exists (and, with `visible`, is visible).
HWND waitFor(const std::string& form, const std::string& control = "", bool visible = true, DWORD ms = 10000);
HWND find(const std::string& form, const std::string& control = "");
bool visible(HWND hwnd);
std::string text(HWND hwnd);
void click(HWND hwnd);  // posted, so that a message box in the handler does not block us
// Selects a list entry as the user would: the list's selection, then its notification.
void select(HWND list, int index);
void close(HWND window);
SIZE clientPixels(HWND window);
// A control's rectangle in the client coordinates of its top-level window.
RECT rectInWindow(HWND control);
POINT clientOriginOnScreen(HWND window);
int twipsToPixelsX(int twips);
int twipsToPixelsY(int twips);

// The program's way in, from its start: the splash screen gives way to the About box after three
// seconds, whose OK opens the instructions page (returned once visible)...
HWND openInstructionsPage();
// ... where the three precautions are ticked and "Next" opens the main page (returned once visible).
HWND openMainPage();

struct Box {
    HWND hwnd;
    std::string title;
    std::string text;
};
// The program's next message box.
std::optional<Box> waitMessageBox(DWORD pid, DWORD ms = 20000);
void answer(const Box& box, int button = IDOK);

// Polls `condition` until it holds or `ms` pass.
template <class F>
bool eventually(F condition, DWORD ms = 10000) {
    for (DWORD waited = 0; waited < ms; waited += 50) {
        if (condition()) return true;
        Sleep(50);
    }
    return condition();
}

}  // namespace e2e
