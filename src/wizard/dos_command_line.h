#pragma once
// The command lines that start the utility scripts through c:\command.com name the install
// directory twice. MS-DOS gives a program at most 127 characters of command line (its tail, after
// the program's name), and COMMAND.COM /C runs only 125 of them: a longer line is cut, and the
// script runs with a cut argument or not at all. So where the line would be too long, the install
// directory is named by its short (8.3) form; where even that is too long, nothing is started.
#include <functional>
#include <optional>
#include <string>

#include "forms/app.h"
#include "platform/services.h"

namespace wizard {

constexpr std::size_t kDosCommandTailMost = 125;

// The line that `commandLine` makes of the install directory (it begins with "c:\command.com"):
// with the directory as it is when the line's tail fits, else with its short form when that
// fits; nothing when neither does.
std::optional<std::string> dosCommandLine(platform::Services& os, const std::string& installDir,
                                          const std::function<std::string(const std::string&)>& commandLine);

// Tells the user that the utility scripts cannot be started from this install directory.
void tellInstallDirTooLong(forms::App& app, const std::string& installDir);

}  // namespace wizard
