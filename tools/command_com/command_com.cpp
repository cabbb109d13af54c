// Stand-in for c:\command.com on systems that have none (Wine has no MS-DOS
// command interpreter). "command.com /c <command>" runs <command> through the
// host's command interpreter, cmd.exe in the system directory, and returns its
// exit code. Only the run and test scripts install it, and never over a real
// command.com.
//
// The text after "/c" is handed over unchanged: it goes to "cmd.exe /s /c" in
// one more pair of double quotes, which cmd.exe strips again, so a command such
// as "C:\dir"\utility\x.bat "C:\dir" keeps all of its own quotes. Without "/c"
// the rest of the command line goes to cmd.exe as it is.
//
// Like the real one, it takes only as much of its command line as MS-DOS gives
// a program: MS-DOS keeps at most 127 characters of command tail (what follows
// the program's name), and COMMAND.COM /C runs 125 of them. A longer tail is cut
// there, so that a line too long for MS-DOS goes wrong here too.
#include <windows.h>

#include <string>

namespace {

constexpr size_t kDosCommandTail = 125;

const wchar_t* skip_blanks(const wchar_t* p) {
    while (*p == L' ' || *p == L'\t') ++p;
    return p;
}

// The command tail: the command line after the program's own name, as
// CreateProcess parses it, cut where MS-DOS cuts it.
std::wstring command_tail(const wchar_t* line) {
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t') ++line;
    }
    std::wstring tail = line;
    if (tail.size() > kDosCommandTail) tail.resize(kDosCommandTail);
    return tail;
}

std::wstring cmd_exe_path() {
    wchar_t dir[MAX_PATH];
    const UINT n = GetSystemDirectoryW(dir, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return L"cmd.exe";
    return std::wstring(dir, n) + L"\\cmd.exe";
}

std::wstring cmd_line_for(const wchar_t* args) {
    std::wstring line = L"\"" + cmd_exe_path() + L"\"";
    if (args[0] == L'/' && (args[1] == L'c' || args[1] == L'C')) {
        line += L" /s /c \"";
        line += skip_blanks(args + 2);
        line += L"\"";
    } else if (*args) {
        line += L" ";
        line += args;
    }
    return line;
}

}  // namespace

int main() {
    const std::wstring tail = command_tail(GetCommandLineW());
    std::wstring line = cmd_line_for(skip_blanks(tail.c_str()));

    STARTUPINFOW own = {};
    own.cb = sizeof own;
    GetStartupInfoW(&own);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    si.dwFlags = own.dwFlags & STARTF_USESHOWWINDOW;
    si.wShowWindow = own.wShowWindow;

    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi))
        return 1;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
}
