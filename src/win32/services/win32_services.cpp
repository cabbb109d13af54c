#include "win32_services.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef DeleteFile

#include "directory_watch.h"
#include "file_error.h"
#include "forms/runtime_error.h"
#include "native_picture.h"
#include "text_stream.h"
#include "windows_9x.h"

namespace win32 {

namespace {

constexpr DWORD kNotOrdinary = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

DWORD attributesOf(const std::string& path) { return GetFileAttributesA(path.c_str()); }

// Open files are shared for reading, writing and deleting: the script that writes a file, and
// the program's own deletion, must not be refused while it is open. Windows 95/98 know no
// sharing for deletion and fail every open that asks for it (an invalid parameter); there a file
// cannot be deleted while it is open anyway.
DWORD shareAll() { return FILE_SHARE_READ | FILE_SHARE_WRITE | (isWindows9x() ? 0 : FILE_SHARE_DELETE); }

bool isDirectory(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The program declares the predefined roots in their 32-bit form (0x80000002); <windows.h>
// declares them sign-extended on 64 bits, and that is the form passed on.
HKEY toHkey(platform::reg::Key key) {
    if (key >= 0x80000000u && key <= 0x8000000Fu)
        return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(static_cast<DWORD>(key))));
    return reinterpret_cast<HKEY>(key);
}

std::string modulePath() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The first bytes of a file; raises the file's error when it cannot be read.
std::string fileStart(const std::string& path, DWORD count) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, shareAll(), nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) throw fileError(GetLastError());
    std::string bytes(count, '\0');
    DWORD got = 0;
    const BOOL ok = ReadFile(file, bytes.data(), count, &got, nullptr);
    CloseHandle(file);
    if (!ok) throw forms::err::PathFileAccessError();
    bytes.resize(got);
    return bytes;
}

forms::Picture bitmapPicture(const std::string& path) {
    auto native = std::make_shared<NativePicture>();
    native->bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    BITMAP info{};
    if (!native->bitmap || !GetObjectA(native->bitmap, sizeof info, &info)) throw forms::err::InvalidPicture();
    return forms::Picture{path, static_cast<int>(info.bmWidth), static_cast<int>(info.bmHeight), native};
}

forms::Picture iconPicture(const std::string& path) {
    auto native = std::make_shared<NativePicture>();
    native->icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    ICONINFO parts{};
    if (!native->icon || !GetIconInfo(native->icon, &parts)) throw forms::err::InvalidPicture();
    BITMAP info{};
    GetObjectA(parts.hbmColor ? parts.hbmColor : parts.hbmMask, sizeof info, &info);
    // Without a colour bitmap the mask holds the AND and XOR halves one above the other.
    const int height = parts.hbmColor ? info.bmHeight : info.bmHeight / 2;
    if (parts.hbmColor) DeleteObject(parts.hbmColor);
    if (parts.hbmMask) DeleteObject(parts.hbmMask);
    return forms::Picture{path, static_cast<int>(info.bmWidth), height, native};
}

struct ModalState {
    HWND owner;
    std::vector<HWND> disabled;
};

BOOL CALLBACK disableWindow(HWND window, LPARAM state) {
    auto& modal = *reinterpret_cast<ModalState*>(state);
    // The dialog manager disables and re-enables the owner itself, and activates it afterwards.
    if (window != modal.owner && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        modal.disabled.push_back(window);
    }
    return TRUE;
}

}  // namespace

// ---- files -------------------------------------------------------------------------------------

bool Win32Services::FileExists(const std::string& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::unique_ptr<platform::TextStream> Win32Services::OpenTextFile(const std::string& path, int ioMode, bool create,
                                                                  int /*format: ASCII only*/) {
    if (ioMode != platform::io::ForReading) throw forms::err::InvalidProcedureCall();
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, shareAll(), nullptr, create ? OPEN_ALWAYS : OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw fileError(GetLastError());
    return std::make_unique<Win32TextStream>(file);
}

void Win32Services::DeleteFile(const std::string& path, bool force) {
    const DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw forms::err::FileNotFound();
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        if (!force) throw forms::err::PermissionDenied();
        const DWORD writable = attributes & ~FILE_ATTRIBUTE_READONLY;
        if (!SetFileAttributesA(path.c_str(), writable ? writable : FILE_ATTRIBUTE_NORMAL))
            throw fileError(GetLastError());
    }
    if (!::DeleteFileA(path.c_str())) throw fileError(GetLastError());
}

long Win32Services::CopyFileA(const std::string& existing, const std::string& target, long failIfExists) {
    return ::CopyFileA(existing.c_str(), target.c_str(), failIfExists != 0) ? 1 : 0;
}

long Win32Services::CreateDirectoryA(const std::string& path) {
    return ::CreateDirectoryA(path.c_str(), nullptr) ? 1 : 0;
}

std::string Win32Services::Dir(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return "";
    std::string name;
    do {
        if (!(found.dwFileAttributes & kNotOrdinary)) {
            name = found.cFileName;
            break;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return name;
}

// Within MAX_PATH, the longest path that Windows 95/98 know (and a buffer that they fill without
// being asked for its size first).
std::string Win32Services::ShortPathName(const std::string& path) {
    char shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(shortPath, length) : std::string();
}

std::string Win32Services::CurDir() {
    char path[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, path);
    return length > 0 && length < MAX_PATH ? std::string(path, length) : std::string();
}

std::vector<std::string> Win32Services::ListFiles(const std::string& directory) {
    if (!isDirectory(attributesOf(directory))) throw forms::err::PathNotFound();
    std::string pattern = directory;
    if (pattern.empty() || (pattern.back() != '\\' && pattern.back() != '/')) pattern += '\\';
    pattern += '*';
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & kNotOrdinary)) names.push_back(found.cFileName);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lowered(a) < lowered(b); });
    return names;
}

// ---- processes ---------------------------------------------------------------------------------

double Win32Services::Shell(const std::string& commandLine, int windowStyle) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    switch (windowStyle) {
        case platform::window_style::Hide: startup.wShowWindow = SW_HIDE; break;
        case platform::window_style::NormalFocus: startup.wShowWindow = SW_SHOWNORMAL; break;
        default: throw forms::err::InvalidProcedureCall();
    }
    std::string line = commandLine;  // CreateProcessA may write into it
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw forms::err::FileNotFound();
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<double>(process.dwProcessId);
}

// ---- registry ----------------------------------------------------------------------------------

long Win32Services::RegOpenKeyExA(platform::reg::Key root, const std::string& subKey, std::uint32_t options,
                                  std::uint32_t desired, platform::reg::Key& result) {
    HKEY opened = nullptr;
    const LONG status = ::RegOpenKeyExA(toHkey(root), subKey.c_str(), options, desired, &opened);
    result = reinterpret_cast<platform::reg::Key>(opened);
    return status;
}

long Win32Services::RegQueryValueExA(platform::reg::Key key, const std::string& valueName, std::uint32_t& type,
                                     std::string& data, std::uint32_t& size) {
    if (data.size() < size) data.resize(size);
    DWORD valueType = type;
    DWORD byteCount = size;
    const LONG status = ::RegQueryValueExA(toHkey(key), valueName.c_str(), nullptr, &valueType,
                                           reinterpret_cast<BYTE*>(data.data()), &byteCount);
    type = valueType;
    size = byteCount;
    return status;
}

long Win32Services::RegCloseKey(platform::reg::Key key) { return ::RegCloseKey(toHkey(key)); }

// ---- user interface and system -----------------------------------------------------------------

long Win32Services::ExitWindowsEx(unsigned flags, unsigned reserved) { return ::ExitWindowsEx(flags, reserved); }

void Win32Services::Beep() { MessageBeep(0); }

int Win32Services::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    UINT type = (buttons & forms::mb::OKCancel) ? MB_OKCANCEL : MB_OK;
    if (buttons & forms::mb::SystemModal) type |= MB_SYSTEMMODAL;
    // The program's boxes are modal to the whole program: none of its other windows takes input
    // while one is up.
    ModalState modal{GetActiveWindow(), {}};
    EnumThreadWindows(GetCurrentThreadId(), disableWindow, reinterpret_cast<LPARAM>(&modal));
    const int answer = MessageBoxA(modal.owner, prompt.c_str(), title.c_str(), type);
    for (auto it = modal.disabled.rbegin(); it != modal.disabled.rend(); ++it)
        if (IsWindow(*it)) EnableWindow(*it, TRUE);
    return answer;
}

forms::Picture Win32Services::LoadPicture(const std::string& path) {
    const DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) throw forms::err::FileNotFound();
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw forms::err::PathFileAccessError();
    const std::string start = fileStart(path, 4);
    if (start.compare(0, 2, "BM") == 0) return bitmapPicture(path);
    if (start == std::string("\0\0\1\0", 4)) return iconPicture(path);
    throw forms::err::InvalidPicture();
}

std::string Win32Services::AppPath() { return platform::installDirectory(modulePath()); }

// Read from the executable's own version resource, without the version library: the splash
// screen asks for the version at start, and that library would be loaded for it alone.
platform::Version Win32Services::AppVersion() {
    HMODULE self = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(self, MAKEINTRESOURCEA(VS_VERSION_INFO), MAKEINTRESOURCEA(16) /* RT_VERSION */);
    if (!found) return {};
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(self, found)));
    const DWORD size = SizeofResource(self, found);
    // The fixed file information follows the block's header and key, at a 4-byte boundary; its
    // signature marks it.
    for (DWORD at = 0; data && at + sizeof(VS_FIXEDFILEINFO) <= size; at += 4) {
        VS_FIXEDFILEINFO fixed;
        std::memcpy(&fixed, data + at, sizeof fixed);
        if (fixed.dwSignature == 0xFEEF04BD)
            return {HIWORD(fixed.dwFileVersionMS), LOWORD(fixed.dwFileVersionMS), LOWORD(fixed.dwFileVersionLS)};
    }
    return {};
}

std::unique_ptr<platform::DirectoryWatch> Win32Services::WatchDirectory(const std::string& directory) {
    return std::make_unique<Win32DirectoryWatch>(directory);
}

}  // namespace win32
