// Starts a command line the way the wizard does, for the script tests under Wine.
//   script_launch "<command line>"            CreateProcess, hidden window; waits and
//                                             returns the process's exit code
//   script_launch --winexec "<command line>"  WinExec, hidden window; does not wait
// Prints "start failed <error>" and returns 255 when nothing could be started.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const bool winexec = argc == 3 && std::strcmp(argv[1], "--winexec") == 0;
    if (argc != 2 && !winexec) {
        std::fprintf(stderr, "usage: script_launch [--winexec] \"<command line>\"\n");
        return 254;
    }
    std::string line = argv[argc - 1];

    if (winexec) {
        const UINT result = WinExec(line.c_str(), SW_HIDE);
        if (result > 31) return 0;
        std::printf("start failed %u\n", result);
        return 255;
    }

    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::printf("start failed %lu\n", GetLastError());
        return 255;
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 255;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
}
