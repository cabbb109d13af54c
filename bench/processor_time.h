#pragma once
// The processor time that another process has used.
#include <windows.h>

#include <string>

namespace bench {

class ProcessorTime {
public:
    // `imagePath`: the process's executable as a Windows path, by which Wine names it to Linux.
    ProcessorTime(HANDLE process, const std::string& imagePath);
    // Milliseconds of processor time so far; negative when it cannot be told.
    double ms() const;
    // Where the figures come from.
    const char* source() const { return linuxTasks_.empty() ? "GetProcessTimes" : "Linux scheduler"; }

private:
    HANDLE process_;
    std::string linuxTasks_;  // Z:\proc\<pid>\task under Wine; empty elsewhere
};

}  // namespace bench
