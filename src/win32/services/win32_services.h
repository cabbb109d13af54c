#pragma once
// The platform services on Windows: the system's own calls behind the interface the windows use.
//
// This header does not include <windows.h>: the program's declarations in platform/services.h use
// the names that <windows.h> defines as macros (HKEY_LOCAL_MACHINE, REG_SZ, ERROR_SUCCESS, ...),
// so a file that needs both includes platform/services.h first.
#include "platform/services.h"

namespace win32 {

class Win32Services final : public platform::Services {
public:
    // forms::Environment
    int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::vector<std::string> ListFiles(const std::string& directory) override;
    std::string CurDir() override;

    bool FileExists(const std::string& path) override;
    std::unique_ptr<platform::TextStream> OpenTextFile(const std::string& path, int ioMode, bool create,
                                                       int format) override;
    void DeleteFile(const std::string& path, bool force) override;
    long CopyFileA(const std::string& existing, const std::string& target, long failIfExists) override;
    long CreateDirectoryA(const std::string& path) override;
    std::string Dir(const std::string& path) override;
    std::string ShortPathName(const std::string& path) override;
    double Shell(const std::string& commandLine, int windowStyle) override;
    long RegOpenKeyExA(platform::reg::Key root, const std::string& subKey, std::uint32_t options,
                       std::uint32_t desired, platform::reg::Key& result) override;
    long RegQueryValueExA(platform::reg::Key key, const std::string& valueName, std::uint32_t& type,
                          std::string& data, std::uint32_t& size) override;
    long RegCloseKey(platform::reg::Key key) override;
    long ExitWindowsEx(unsigned flags, unsigned reserved) override;
    void Beep() override;
    // A bitmap (.bmp) or an icon (.ico), told apart by the file's first bytes. The picture's
    // `native` holds a win32::NativePicture (native_picture.h).
    forms::Picture LoadPicture(const std::string& path) override;
    // Also at a drive root without a trailing backslash ("C:"): see platform::installDirectory.
    std::string AppPath() override;
    // From the executable's fixed file version a.b.c.d: major a, minor b, revision d. The third
    // field is not used: the window toolkit writes its versions as major.minor.0.revision.
    platform::Version AppVersion() override;
    std::unique_ptr<platform::DirectoryWatch> WatchDirectory(const std::string& directory) override;
};

}  // namespace win32
