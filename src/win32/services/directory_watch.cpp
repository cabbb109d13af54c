#include "directory_watch.h"

#include <windows.h>

#include <utility>

namespace win32 {

namespace {

// A file that appears, goes, or is written to: the script's result file, as the script makes it.
constexpr DWORD kChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

// Only paint messages: the windows are redrawn, but no input and no timer reaches them. The
// bound keeps a window that never validates itself from holding the wait here.
void repaint() {
    MSG message;
    for (int i = 0; i < 100 && PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE); ++i)
        DispatchMessageA(&message);
}

}  // namespace

Win32DirectoryWatch::Win32DirectoryWatch(std::string directory)
    : directory_(std::move(directory)), notification_(INVALID_HANDLE_VALUE) {
    watch();
}

Win32DirectoryWatch::~Win32DirectoryWatch() {
    if (notification_ != INVALID_HANDLE_VALUE) FindCloseChangeNotification(notification_);
}

bool Win32DirectoryWatch::watch() {
    notification_ = FindFirstChangeNotificationA(directory_.c_str(), FALSE, kChanges);
    return notification_ != INVALID_HANDLE_VALUE;
}

void Win32DirectoryWatch::WaitForChange(int maxMs) {
    // A watch made only now has missed whatever changed before: the caller tests again at once.
    if (notification_ == INVALID_HANDLE_VALUE && watch()) return;
    const DWORD count = notification_ != INVALID_HANDLE_VALUE ? 1 : 0;
    const DWORD limit = maxMs > 0 ? static_cast<DWORD>(maxMs) : 0;
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD waited = GetTickCount() - start;
        const DWORD woke = waited < limit ? MsgWaitForMultipleObjects(count, &notification_, FALSE, limit - waited,
                                                                      QS_PAINT | QS_SENDMESSAGE)
                                          : WAIT_TIMEOUT;
        if (woke == WAIT_OBJECT_0 + count) {
            repaint();  // also answers the messages that other programs send, as every look at the queue does
            continue;
        }
        if (count == 1 && woke == WAIT_OBJECT_0) {
            // Armed again before the caller tests, so that no later change goes unseen.
            FindNextChangeNotification(notification_);
        } else if (woke == WAIT_FAILED) {
            Sleep(limit - waited);  // never a busy wait
        }
        return;
    }
}

}  // namespace win32
