#pragma once
// A directory watched through a change notification, for the waits on the utility scripts.
//
// Include platform/services.h before this header when <windows.h> is needed too (see
// win32_services.h).
#include <string>

#include "platform/services.h"

namespace win32 {

class Win32DirectoryWatch final : public platform::DirectoryWatch {
public:
    explicit Win32DirectoryWatch(std::string directory);
    ~Win32DirectoryWatch() override;
    Win32DirectoryWatch(const Win32DirectoryWatch&) = delete;
    Win32DirectoryWatch& operator=(const Win32DirectoryWatch&) = delete;

    void WaitForChange(int maxMs) override;

private:
    bool watch();

    std::string directory_;
    void* notification_;  // the change notification's handle; INVALID_HANDLE_VALUE while there is none
};

}  // namespace win32
