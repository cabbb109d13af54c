#pragma once
// What the window runtime needs from the system it runs on.
#include <optional>
#include <string>
#include <vector>

namespace forms {

// Buttons and answers of message boxes, as the program passes and reads them.
namespace mb {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int SystemModal = 4096;
constexpr int OK = 1;
constexpr int Cancel = 2;
}  // namespace mb

class Environment {
public:
    virtual ~Environment() = default;
    // A modal message box; returns the button chosen (mb::OK, mb::Cancel).
    virtual int MsgBox(const std::string& prompt, int buttons, const std::string& title) = 0;
    // The ordinary files of a directory (no hidden or system files, no directories), sorted as a
    // file list shows them; raises error 76 when the directory does not exist.
    virtual std::vector<std::string> ListFiles(const std::string& directory) = 0;
    // The process's current directory, where a file list starts.
    virtual std::string CurDir() = 0;
};

}  // namespace forms
