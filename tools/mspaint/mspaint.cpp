// Stand-in for "c:\program files\accessories\mspaint.exe" on systems that have
// none (Wine has no paint program). Started with the full path of a bitmap, it
// opens the bitmap in the host's image editor when there is one, through Wine's
// bridge to host programs ("start.exe /unix <editor> <unix path>"); otherwise it
// says in a message box that no paint program is installed and names the
// bitmap, so that the user can edit it with another program. Only the run and
// test scripts install it, and never over a real paint program.
//
// The editors looked for are listed below; BOOTCREST_PAINT_EDITORS (Unix paths,
// colon-separated) replaces that list.
#include <windows.h>

#include <string>
#include <vector>

namespace {

const char* const default_editors[] = {
    "/usr/bin/kolourpaint", "/usr/bin/pinta", "/usr/bin/gimp", "/usr/bin/mtpaint"};

// The command line after the program's own name, without its double quotes.
std::wstring bitmap_argument() {
    const wchar_t* p = GetCommandLineW();
    if (*p == L'"') {
        for (++p; *p && *p != L'"'; ++p) {}
        if (*p) ++p;
    } else {
        while (*p && *p != L' ' && *p != L'\t') ++p;
    }
    std::wstring arg;
    for (; *p; ++p)
        if (*p != L'"') arg += *p;
    const size_t first = arg.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    return arg.substr(first, arg.find_last_not_of(L" \t") - first + 1);
}

std::wstring widen(const std::string& s) {
    std::wstring w(MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, w.data(), static_cast<int>(w.size()));
    w.resize(w.empty() ? 0 : w.size() - 1);
    return w;
}

std::vector<std::string> editors() {
    char buf[4096];
    const DWORD n = GetEnvironmentVariableA("BOOTCREST_PAINT_EDITORS", buf, sizeof buf);
    if (n == 0 || n >= sizeof buf) return {std::begin(default_editors), std::end(default_editors)};
    std::vector<std::string> list;
    std::string all(buf, n);
    for (size_t start = 0, end; start <= all.size(); start = end + 1) {
        end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        if (end > start) list.push_back(all.substr(start, end - start));
    }
    return list;
}

// A host file, seen through Wine's \\?\unix\ path prefix.
bool host_file_exists(const std::string& unix_path) {
    std::wstring path = L"\\\\?\\unix" + widen(unix_path);
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Opens the bitmap in the first host editor there is; false when there is none
// or when not running under Wine.
bool open_in_host_editor(const std::wstring& bitmap) {
    using to_unix_fn = char*(CDECL*)(const wchar_t*);
    const auto to_unix = reinterpret_cast<to_unix_fn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!to_unix) return false;
    char* unix_bitmap = to_unix(bitmap.c_str());
    if (!unix_bitmap) return false;
    const std::wstring unix_path = widen(unix_bitmap);
    HeapFree(GetProcessHeap(), 0, unix_bitmap);

    for (const std::string& editor : editors()) {
        if (!host_file_exists(editor)) continue;
        wchar_t dir[MAX_PATH];
        const UINT n = GetSystemDirectoryW(dir, MAX_PATH);
        if (n == 0 || n >= MAX_PATH) return false;
        std::wstring line = L"\"" + std::wstring(dir, n) + L"\\start.exe\" /unix \"" + widen(editor) +
                            L"\" \"" + unix_path + L"\"";
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        PROCESS_INFORMATION pi = {};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                            nullptr, &si, &pi))
            return false;
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        return true;
    }
    return false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const std::wstring arg = bitmap_argument();
    if (arg.empty()) return 1;
    wchar_t full[MAX_PATH];
    const DWORD n = GetFullPathNameW(arg.c_str(), MAX_PATH, full, nullptr);
    const std::wstring bitmap = (n == 0 || n >= MAX_PATH) ? arg : std::wstring(full, n);

    if (open_in_host_editor(bitmap)) return 0;
    const std::wstring text = L"No paint program is installed on this system.\n\nThe picture is\n" +
                              bitmap + L"\n\nYou can edit it with another program.";
    MessageBoxW(nullptr, text.c_str(), L"Paint", MB_OK | MB_ICONINFORMATION | MB_SETFOREGROUND);
    return 0;
}
