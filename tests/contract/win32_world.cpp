/*
 * Implements the Win32 World: each instance creates a scratch directory under the temp path and a
 * registry key under HKEY_CURRENT_USER\Software\BootcrestContract, both named from the process id
 * and a counter, and its destructor removes both. The arranging methods wrap the Win32 calls and
 * throw std::runtime_error carrying GetLastError when a step fails, so a test stops at its
 * arrangement rather than at a misleading assertion. readFile is the exception: a file it cannot
 * open is reported as absent.
 */
#include "win32_world.h"

#include <windows.h>

#include <stdexcept>

namespace contract {
namespace {

const char kKeyParent[] = "Software\\BootcrestContract";

// Process id plus a counter, e.g. "1234-1" then "1234-2": distinct between worlds in one process
// and between processes running at once.
std::string fresh() {
    static int count = 0;
    return std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
}

std::string exeDirectory() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string dir(path, n);
    return dir.substr(0, dir.find_last_of('\\'));
}

// Deletes depth first; each entry is reset to normal attributes first, because read-only entries
// cannot be deleted. Failures are ignored so that teardown carries on.
void removeTree(const std::string& dir) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((dir + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            const std::string path = dir + "\\" + name;
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) removeTree(path);
            else DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(dir.c_str());
}

// Turns a failed step into an exception naming the call and the error code.
void check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error(what + " failed, error " + std::to_string(GetLastError()));
}

}  // namespace

Win32World::Win32World() {
    char temp[MAX_PATH];
    check(GetTempPathA(MAX_PATH, temp) != 0, "GetTempPathA");
    // GetTempPathA's result ends in a backslash, so the name is appended directly.
    scratch_ = std::string(temp) + "bootcrest-contract-" + fresh();
    check(CreateDirectoryA(scratch_.c_str(), nullptr), "CreateDirectoryA " + scratch_);
    key_ = std::string(kKeyParent) + "\\" + fresh();
    HKEY key = nullptr;
    check(RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
              ERROR_SUCCESS,
          "RegCreateKeyExA");
    // The key only has to exist; later calls reach it by path, so the handle is closed at once.
    RegCloseKey(key);
}

Win32World::~Win32World() {
    removeTree(scratch_);
    // Removes this test's key with all its values; deleting the parent afterwards fails while
    // other tests' keys remain in it.
    RegDeleteTreeA(HKEY_CURRENT_USER, key_.c_str());
    RegDeleteKeyA(HKEY_CURRENT_USER, kKeyParent);  // once no test key is left in it
}

void Win32World::makeDirectory(const std::string& path) {
    check(CreateDirectoryA(path.c_str(), nullptr), "CreateDirectoryA " + path);
}

void Win32World::writeFile(const std::string& path, const std::string& bytes) {
    // CREATE_ALWAYS creates the file or truncates an existing one.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    check(file != INVALID_HANDLE_VALUE, "CreateFileA " + path);
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    // Checked only after closing, so the handle is not leaked when the write fails; a short write
    // also counts as failure.
    check(ok && written == bytes.size(), "WriteFile " + path);
}

std::optional<std::string> Win32World::readFile(const std::string& path) {
    // All sharing modes are allowed so a file the services still hold open can be read;
    // OPEN_EXISTING makes a missing file give nullopt.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string bytes;
    char block[4096];
    DWORD got = 0;
    while (ReadFile(file, block, sizeof block, &got, nullptr) && got > 0) bytes.append(block, got);
    CloseHandle(file);
    return bytes;
}

void Win32World::setAttributes(const std::string& path, Attributes a) {
    const DWORD old = GetFileAttributesA(path.c_str());
    check(old != INVALID_FILE_ATTRIBUTES, "GetFileAttributesA " + path);
    // Bits other than these three are kept, e.g. ARCHIVE|READONLY with only hidden requested
    // becomes ARCHIVE|HIDDEN.
    DWORD value = old & ~(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    if (a.readOnly) value |= FILE_ATTRIBUTE_READONLY;
    if (a.hidden) value |= FILE_ATTRIBUTE_HIDDEN;
    if (a.system) value |= FILE_ATTRIBUTE_SYSTEM;
    // When no bit is left, FILE_ATTRIBUTE_NORMAL is passed instead of zero, since it is the value
    // that stands for no attributes.
    check(SetFileAttributesA(path.c_str(), value ? value : FILE_ATTRIBUTE_NORMAL), "SetFileAttributesA " + path);
}

void Win32World::setRegistryValue(const std::string& name, std::uint32_t type, const std::string& bytes) {
    // The value is written under the test's subkey by path, with the bytes stored as given under
    // the caller's type.
    check(RegSetKeyValueA(HKEY_CURRENT_USER, key_.c_str(), name.c_str(), type, bytes.data(),
                          static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS,
          "RegSetKeyValueA " + name);
}

std::string Win32World::delayedMarkerCommand(const std::string& marker) {
    // The helper's path and the marker are quoted so that spaces in either do not split the
    // command line.
    return "\"" + exeDirectory() + "\\contract_marker_helper.exe\" 2000 \"" + marker + "\"";
}

}  // namespace contract
