#pragma once
// An in-memory Windows for the program's tests: drives and directories with case-insensitive
// names, file attributes and text files; scripted program starts; a registry; scripted message
// boxes; counters for beeps and reboot requests; a log of the waits for a directory change;
// failures on request.
//
// What it does agrees with the Win32 services wherever tests/contract checks both.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/runtime_error.h"
#include "platform/services.h"
#include "support/recorder.h"

namespace testing_support {

struct FileAttributes {
    bool readOnly = false;
    bool hidden = false;
    bool system = false;
};

// One wait for a change in a watched directory.
struct DirectoryWait {
    std::string directory;
    int maxMs;
};

// One Shell call that started something.
struct StartedProgram {
    std::string commandLine;
    int windowStyle;
    double taskId;
};

class FakeServices : public platform::Services {
public:
    // Drive C: with the install directory `appPath` (a test that changes appPath makes the new
    // directory itself).
    FakeServices();
    ~FakeServices() override;

    // ---- arranging the file system (paths like "C:\dir\name"; "/" works as "\") ----
    // A text stream reads its file as it was when opened.
    void addDrive(char letter);
    // Creates the directory and any missing parents.
    void makeDirectory(const std::string& path);
    // Creates or replaces a file, and any missing parent directories.
    void writeFile(const std::string& path, const std::string& content, FileAttributes attributes = {});
    void setAttributes(const std::string& path, FileAttributes attributes);
    // Removes a file or a directory with everything in it; nothing when it does not exist.
    void remove(const std::string& path);
    std::optional<std::string> fileContent(const std::string& path) const;
    std::optional<FileAttributes> attributes(const std::string& path) const;
    bool directoryExists(const std::string& path) const;

    // Runs `action` when FileExists has been called `checks` more times, just before that call
    // answers: afterChecks(1, ...) acts before the very next check; 0 or less acts now.
    void afterChecks(int checks, std::function<void()> action);

    // ---- scripted program starts ----
    // A Shell of exactly this command line starts a program and runs `reaction` (may be empty).
    // A Shell that no reaction matches starts the program only when the command line's program
    // is a file here (as written, or with ".exe" added), with no effect; otherwise it raises 53.
    // Later registrations take precedence.
    using Reaction = std::function<void(const StartedProgram&)>;
    void onStart(const std::string& commandLine, Reaction reaction = {});
    void onStartIf(std::function<bool(const std::string& commandLine)> matches, Reaction reaction = {});
    std::vector<StartedProgram> started;  // every start, in order

    // ---- the registry ----
    // Keys are named from a predefined root (platform::reg::HKEY_LOCAL_MACHINE, 0x80000001 for the
    // current user); a value is created with its key and the key's parents.
    void setRegistryValue(platform::reg::Key root, const std::string& key, const std::string& name,
                          std::uint32_t type, const std::string& bytes);
    // A REG_SZ value stored with its terminating NUL.
    void setRegistryString(platform::reg::Key root, const std::string& key, const std::string& name,
                           const std::string& text);
    void setRegistryDword(platform::reg::Key root, const std::string& key, const std::string& name,
                          std::uint32_t value);
    void addRegistryKey(platform::reg::Key root, const std::string& key);
    std::size_t openRegistryKeys() const { return handles_.size(); }
    std::vector<platform::reg::Key> closedKeys;  // the argument of every RegCloseKey

    // ---- message boxes, counters, settings ----
    std::vector<ShownBox> boxes;
    std::deque<int> answers;  // answers to the next boxes; OK when empty
    int beeps = 0;
    std::vector<DirectoryWait> waits;  // every wait of a directory watch, in order; each returns at once
    std::vector<unsigned> rebootRequests;  // the flags of every ExitWindowsEx
    long exitWindowsResult = 1;
    std::string appPath = "C:\\Program Files\\Bootcrest";
    std::string currentDirectory = "C:\\WINDOWS";  // not made: a test that lists it makes it
    platform::Version version{1, 0, 0};

    // ---- failures on request ----
    // The n-th OpenTextFile from now (1: the next) raises `error`.
    void failOpen(int nth, forms::RuntimeError error = forms::err::PermissionDenied());
    // The n-th Read or ReadLine from now raises `error`.
    void failRead(int nth, forms::RuntimeError error = forms::err::PermissionDenied());
    // Every DeleteFile of this path raises `error`.
    void failDelete(const std::string& path, forms::RuntimeError error = forms::err::PermissionDenied());

    // ---- platform::Services ----
    int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::vector<std::string> ListFiles(const std::string& directory) override;
    std::string CurDir() override { return currentDirectory; }
    bool FileExists(const std::string& path) override;
    std::unique_ptr<platform::TextStream> OpenTextFile(const std::string& path, int ioMode, bool create,
                                                       int format) override;
    void DeleteFile(const std::string& path, bool force) override;
    long CopyFileA(const std::string& existing, const std::string& target, long failIfExists) override;
    long CreateDirectoryA(const std::string& path) override;
    // Finds a file by its exact name (no wildcards).
    std::string Dir(const std::string& path) override;
    // Every long name has its alias, made when the file or directory is (see shortAlias).
    std::string ShortPathName(const std::string& path) override;
    double Shell(const std::string& commandLine, int windowStyle) override;
    long RegOpenKeyExA(platform::reg::Key root, const std::string& subKey, std::uint32_t options,
                       std::uint32_t desired, platform::reg::Key& result) override;
    long RegQueryValueExA(platform::reg::Key key, const std::string& valueName, std::uint32_t& type,
                          std::string& data, std::uint32_t& size) override;
    long RegCloseKey(platform::reg::Key key) override;
    long ExitWindowsEx(unsigned flags, unsigned reserved) override;
    void Beep() override { ++beeps; }
    // Files whose content starts with "BM" are bitmaps; width and height come from their header.
    forms::Picture LoadPicture(const std::string& path) override;
    std::string AppPath() override { return appPath; }
    platform::Version AppVersion() override { return version; }
    std::unique_ptr<platform::DirectoryWatch> WatchDirectory(const std::string& directory) override;

private:
    friend class FakeTextStream;
    struct Node;
    struct RegistryKey;
    struct Pending {
        long due;
        std::function<void()> action;
    };
    struct Starter {
        std::function<bool(const std::string&)> matches;
        Reaction reaction;
    };

    Node* find(const std::string& path) const;
    Node* parentOf(const std::string& path, std::string* leaf) const;
    RegistryKey* registryKey(platform::reg::Key root, const std::string& path, bool create);
    bool programExists(const std::string& commandLine) const;
    void countRead();  // raises the failure set for this read, if any

    std::map<char, std::unique_ptr<Node>> drives_;
    long checks_ = 0;
    std::vector<Pending> pending_;
    std::vector<Starter> starters_;
    double nextTaskId_ = 1204;
    std::map<platform::reg::Key, std::unique_ptr<RegistryKey>> registryRoots_;
    std::map<platform::reg::Key, RegistryKey*> handles_;
    platform::reg::Key nextHandle_ = 0x3A0;
    long opens_ = 0;
    long reads_ = 0;
    std::map<long, forms::RuntimeError> openFailures_;
    std::map<long, forms::RuntimeError> readFailures_;
    std::map<std::string, forms::RuntimeError> deleteFailures_;
};

}  // namespace testing_support
