/*
 * Builds the command.com line for a utility script so that its tail fits MS-DOS's limit. The
 * caller's builder is tried first with the install directory as given, then with its short form.
 * The user can be told when neither fits.
 */
#include "dos_command_line.h"

namespace wizard {

namespace {

const std::string kInterpreter = "c:\\command.com";

// The tail is the line's length less the interpreter's name. A 140-character line leaves 126, one
// over kDosCommandTailMost, so it does not fit.
bool fits(const std::string& line) { return line.size() - kInterpreter.size() <= kDosCommandTailMost; }

}  // namespace

std::optional<std::string> dosCommandLine(platform::Services& os, const std::string& installDir,
                                          const std::function<std::string(const std::string&)>& commandLine) {
    const std::string line = commandLine(installDir);
    if (fits(line)) return line;
    const std::string shortDir = os.ShortPathName(installDir);
    if (shortDir.empty()) return std::nullopt;
    const std::string shortLine = commandLine(shortDir);
    if (fits(shortLine)) return shortLine;
    return std::nullopt;
}

void tellInstallDirTooLong(forms::App& app, const std::string& installDir) {
    app.MsgBox("Bootcrest cannot start its utility scripts from this directory:\n\r" + installDir +
                   "\n\rIts path is too long for MS-DOS, also in its short form. Copy the Bootcrest directory "
                   "to a shorter path, such as C:\\Bootcrest, and start Bootcrest.exe there.",
               forms::mb::OKOnly, "Bootcrest");
}

}  // namespace wizard
