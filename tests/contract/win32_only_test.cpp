// What only the Win32 services do: message boxes modal to the whole program, the wait for a change
// that only repaints and otherwise sleeps, the executable's own directory and version, icons.
#include <gtest/gtest.h>

#include "win32/services/win32_services.h"

#include <windows.h>

#include <atomic>
#include <thread>

#include "win32/services/native_picture.h"

namespace {

// Tallies of what reached countingProc, zeroed by a test after draining so that later counts show
// only what the call under test dispatched.
struct WindowCounts {
    int paints = 0;
    int keys = 0;
    int timers = 0;
};
// A single global shared by every window of the ContractCounting class, since they all use
// countingProc.
WindowCounts counts;

// Counts paints, key presses and timer ticks without acting on them; BeginPaint and EndPaint
// validate the region, so the same WM_PAINT is not sent again and counted twice.
LRESULT CALLBACK countingProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT: {
            ++counts.paints;
            PAINTSTRUCT paint;
            BeginPaint(window, &paint);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_KEYDOWN: ++counts.keys; return 0;
        case WM_TIMER: ++counts.timers; return 0;
        default: return DefWindowProcA(window, message, w, l);
    }
}

// Under Xvfb, Wine takes two seconds to take down any visible window: tests show few.
HWND makeWindow(const char* title, bool visible = true) {
    // Registers the class the first time any window is made; the static initialiser runs once per
    // process, and its result is kept only so that it runs.
    static const ATOM registered = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = countingProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "ContractCounting";
        return RegisterClassA(&windowClass);
    }();
    (void)registered;
    // Hidden windows omit WS_VISIBLE, so they exist for enable checks without paying the teardown
    // cost of a visible one.
    return CreateWindowExA(0, "ContractCounting", title, WS_POPUP | (visible ? WS_VISIBLE : 0), 10, 10, 200, 100, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

// Dispatches everything queued for this thread, so earlier paints and activations do not spill
// into a test's counts.
void drainMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// The running executable's module path cut at its last backslash, e.g. "C:\t\tests.exe" gives
// "C:\t".
std::string exeDirectory() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n);
    return dir.substr(0, dir.find_last_of('\\'));
}

TEST(Win32Services, MessageBoxesDisableTheProgramsOtherWindowsWhileUp) {
    win32::Win32Services services;
    // Each row gives the button style to ask for, the Win32 button the simulated user presses, the
    // answer MsgBox must return, and whether the box must be topmost.
    const struct {
        int buttons;
        int press;
        int answer;
        bool topmost;
    } cases[] = {
        {forms::mb::OKOnly, IDOK, forms::mb::OK, false},
        {forms::mb::OKCancel, IDCANCEL, forms::mb::Cancel, false},
        {forms::mb::SystemModal, IDOK, forms::mb::OK, true},
    };
    // The active window should own the box, the hidden other one must be disabled along with it,
    // and the one disabled beforehand must not be re-enabled when the box closes.
    HWND active = makeWindow("active page");
    HWND other = makeWindow("other page", false);
    HWND disabled = makeWindow("disabled page", false);
    if (!active || !other || !disabled) GTEST_SKIP() << "no display: no window can be created";
    EnableWindow(disabled, FALSE);
    // Making the window both foreground and active means it is the one the box should take as
    // owner.
    SetForegroundWindow(active);
    SetActiveWindow(active);
    drainMessages();

    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        // Each row's box has its own title, so the poll cannot find a box left over from the
        // previous row.
        const std::string title = "Bootcrest contract " + std::to_string(row++);
        std::atomic<bool> seen{false}, activeEnabled{true}, otherEnabled{true}, topmost{false};
        std::atomic<HWND> owner{nullptr};
        // Stands in for the user: polls for up to 500 × 20 ms (10 s) for a standard dialog
        // ("#32770") with this row's title, records the windows' state while it is up, then
        // presses the row's button.
        std::thread user([&] {
            for (int i = 0; i < 500; ++i) {
                HWND box = FindWindowA("#32770", title.c_str());
                if (box && IsWindowVisible(box)) {
                    activeEnabled = IsWindowEnabled(active) != 0;
                    otherEnabled = IsWindowEnabled(other) != 0;
                    topmost = (GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
                    owner = GetWindow(box, GW_OWNER);
                    seen = true;
                    PostMessageA(box, WM_COMMAND, c.press, 0);
                    return;
                }
                Sleep(20);
            }
        });
        // MsgBox blocks this thread until the box closes, which is why the state has to be sampled
        // from the other thread.
        const int answer = services.MsgBox("Please wait for the files creation process finished.", c.buttons, title);
        user.join();

        // Without a box the poll simply ran out, so nothing after this could be compared.
        ASSERT_TRUE(seen) << "the box was not found";
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(owner.load(), active) << "owned by the active window";
        EXPECT_FALSE(activeEnabled);
        EXPECT_FALSE(otherEnabled);
        EXPECT_EQ(topmost, c.topmost);
        // Once the box is gone the windows it disabled must be enabled again.
        EXPECT_TRUE(IsWindowEnabled(active));
        EXPECT_TRUE(IsWindowEnabled(other));
        EXPECT_FALSE(IsWindowEnabled(disabled)) << "a window disabled before stays disabled";
    }
    DestroyWindow(active);
    DestroyWindow(other);
    DestroyWindow(disabled);
}

// The processor time this process has used so far, in milliseconds.
double processorMs() {
    // GetProcessTimes reports in 100-nanosecond units, so dividing by 10000 gives milliseconds:
    // 25,000,000 units is 2500 ms.
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto ms = [](const FILETIME& t) {
        return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
    };
    return ms(kernel) + ms(user);
}

TEST(Win32Services, AWaitForAChangeRepaintsButTakesNoInput) {
    win32::Win32Services services;
    HWND window = makeWindow("page");
    if (!window) GTEST_SKIP() << "no display: no window can be created";
    drainMessages();
    // Zeroed after the drain, so only messages handled during WaitForChange are counted.
    counts = {};
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const auto watch = services.WatchDirectory(temp);

    // A paint, a key and a 1 ms timer are queued; the 20 ms sleep lets the timer fall due, so all
    // three are pending when the wait starts.
    InvalidateRect(window, nullptr, TRUE);
    PostMessageA(window, WM_KEYDOWN, VK_SPACE, 0);
    SetTimer(window, 1, 1, nullptr);
    Sleep(20);
    watch->WaitForChange(100);

    EXPECT_GE(counts.paints, 1);
    EXPECT_EQ(counts.keys, 0);
    EXPECT_EQ(counts.timers, 0);
    MSG message;
    // PM_NOREMOVE confirms the key was left in the queue rather than discarded.
    EXPECT_TRUE(PeekMessageA(&message, window, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) << "the key waits in the queue";
    KillTimer(window, 1);
    DestroyWindow(window);
    // Messages left after the window's destruction are drained so they do not reach a later test.
    drainMessages();
}

TEST(Win32Services, AWaitForAChangeSleepsWhileNothingChanges) {
    win32::Win32Services services;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string quiet = std::string(temp) + "bootcrest-quiet-directory";
    // The result is ignored, so a directory left by an earlier run serves just as well.
    CreateDirectoryA(quiet.c_str(), nullptr);
    const auto watch = services.WatchDirectory(quiet);

    const DWORD start = GetTickCount();
    const double processorBefore = processorMs();
    // Four waits of 250 ms last 1000 ms if each times out; the 900 ms bound leaves room for
    // GetTickCount's coarse resolution.
    for (int i = 0; i < 4; ++i) watch->WaitForChange(250);
    const double processorUsed = processorMs() - processorBefore;
    const DWORD elapsed = GetTickCount() - start;

    EXPECT_GE(elapsed, 900u) << "each wait lasts its time when nothing changes";
    EXPECT_LT(processorUsed, 100.0) << "a sleep, not a busy wait";
    RemoveDirectoryA(quiet.c_str());
}

TEST(Win32Services, TheExecutableGivesItsDirectoryAndVersion) {
    win32::Win32Services services;
    EXPECT_EQ(services.AppPath(), exeDirectory());
    const platform::Version version = services.AppVersion();
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 2);
    EXPECT_EQ(version.revision, 3) << "the fourth field of 1.2.7.3";
}

TEST(Win32Services, LoadPictureKeepsTheSystemHandle) {
    win32::Win32Services services;
    // Under Wine the Z: drive maps the host's root, so the source tree's absolute path is
    // reachable through it.
    const forms::Picture icon = services.LoadPicture("Z:" BOOTCREST_SOURCE_DIR "/src/resources/pictures/icon_a.ico");
    EXPECT_EQ(icon.width, 32);
    EXPECT_EQ(icon.height, 32);
    ASSERT_TRUE(icon.native);
    // An .ico must yield an icon handle and no bitmap handle.
    const auto* native = static_cast<const win32::NativePicture*>(icon.native.get());
    EXPECT_TRUE(native->icon);
    EXPECT_FALSE(native->bitmap);

    const forms::Picture logo = services.LoadPicture("Z:" BOOTCREST_SOURCE_DIR "/src/resources/pictures/logo.bmp");
    ASSERT_TRUE(logo.native);
    BITMAP info{};
    // GetObjectA fills a BITMAP from the handle; a non-null bmBits shows the pixels live in memory
    // the process can reach.
    ASSERT_TRUE(GetObjectA(static_cast<const win32::NativePicture*>(logo.native.get())->bitmap, sizeof info, &info));
    EXPECT_EQ(info.bmWidth, logo.width);
    EXPECT_EQ(info.bmHeight, logo.height);
    EXPECT_TRUE(info.bmBits) << "a DIB section";
}

}  // namespace
