#pragma once
// The platform services that the windows call: files, processes, registry, reboot, message boxes,
// pictures, the beep, the install directory and the version numbers.
//
// Failures are reported as the program expects them: CopyFileA, CreateDirectoryA and the registry
// calls by their result; everything else by raising a forms::RuntimeError with the number and text
// that the program shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/environment.h"
#include "forms/picture.h"

namespace platform {

// A text file opened for reading (the file-system object's TextStream).
class TextStream {
public:
    virtual ~TextStream() = default;
    // Up to `characters` characters; raises error 62 at the end of the stream.
    virtual std::string Read(int characters) = 0;
    // The next line without its line break; raises error 62 at the end of the stream.
    virtual std::string ReadLine() = 0;
    virtual bool AtEndOfStream() = 0;
    virtual void Close() = 0;
};

// Changes in one directory, for a wait on the result file that an outside script leaves there.
class DirectoryWatch {
public:
    virtual ~DirectoryWatch() = default;
    // Returns once something in the directory has changed (a file made, renamed, deleted or
    // written to) since the watch was made or since the last return, or after `maxMs`, whichever
    // comes first. Meanwhile the program's windows are repainted but take no input.
    virtual void WaitForChange(int maxMs) = 0;
};

namespace io {
constexpr int ForReading = 1;
constexpr int TristateFalse = 0;  // ASCII
}  // namespace io

namespace window_style {
constexpr int Hide = 0;
constexpr int NormalFocus = 1;
}  // namespace window_style

namespace reg {
using Key = std::uintptr_t;
constexpr Key HKEY_LOCAL_MACHINE = 0x80000002u;
constexpr long ERROR_SUCCESS = 0;
constexpr std::uint32_t KEY_QUERY_VALUE = 0x0001;
constexpr std::uint32_t KEY_ALL_ACCESS = 0xF003F;
constexpr std::uint32_t REG_SZ = 1;
constexpr std::uint32_t REG_EXPAND_SZ = 2;
constexpr std::uint32_t REG_DWORD = 4;
}  // namespace reg

constexpr unsigned EWX_REBOOT = 2;

struct Version {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

class Services : public forms::Environment {
public:
    // Files (the file-system object).
    virtual bool FileExists(const std::string& path) = 0;
    // Opens for reading (the only mode; others raise error 5), ASCII; with `create` a missing file
    // is created empty. Raises 53 for a missing file, 76 for a missing directory, 70 for a
    // directory.
    virtual std::unique_ptr<TextStream> OpenTextFile(const std::string& path, int ioMode, bool create,
                                                     int format) = 0;
    // Without `force` a read-only file is not deleted (error 70); a missing file raises 53.
    virtual void DeleteFile(const std::string& path, bool force) = 0;

    // kernel32: non-zero on success.
    virtual long CopyFileA(const std::string& existing, const std::string& target, long failIfExists) = 0;
    virtual long CreateDirectoryA(const std::string& path) = 0;

    // Finds an ordinary file (not hidden, not system, not a directory); returns its name as stored,
    // or "".
    virtual std::string Dir(const std::string& path) = 0;

    // kernel32's GetShortPathNameA: the path of an existing file or directory with each name in
    // its short (8.3) form, as MS-DOS programs know it; "" when there is none (a missing path).
    virtual std::string ShortPathName(const std::string& path) = 0;

    // Starts a command line with a window style (window_style::Hide or NormalFocus; others raise
    // error 5), without waiting; returns the task identifier (the process id). Raises error 53
    // when nothing can be started.
    virtual double Shell(const std::string& commandLine, int windowStyle) = 0;

    // advapi32: result codes as the system gives them.
    virtual long RegOpenKeyExA(reg::Key root, const std::string& subKey, std::uint32_t options,
                               std::uint32_t desired, reg::Key& result) = 0;
    // `data` holds `size` bytes on entry (the buffer); on return `size` is the byte count stored.
    virtual long RegQueryValueExA(reg::Key key, const std::string& valueName, std::uint32_t& type,
                                  std::string& data, std::uint32_t& size) = 0;
    virtual long RegCloseKey(reg::Key key) = 0;

    // user32
    virtual long ExitWindowsEx(unsigned flags, unsigned reserved) = 0;
    virtual void Beep() = 0;

    // Loads a picture file; raises error 53 for a missing file, 75 for a directory, 481 for a file
    // that is no picture.
    virtual forms::Picture LoadPicture(const std::string& path) = 0;

    // The directory that holds the executable, without a trailing backslash.
    virtual std::string AppPath() = 0;
    virtual Version AppVersion() = 0;

    // Watches a directory from now on. A directory that cannot be watched (a missing one, say) is
    // no error: its waits last their full time, and the watch tries again at each wait.
    virtual std::unique_ptr<DirectoryWatch> WatchDirectory(const std::string& directory) = 0;
};

// The directory of an executable's full path, without a trailing backslash also at a drive root
// ("C:\Bootcrest.exe" gives "C:"), so that every relative path appended to it reads "C:\utility\...".
std::string installDirectory(const std::string& executablePath);

// The services the program runs with.
Services& services();
void setServices(Services* services);

}  // namespace platform
