// The install directory: the executable's directory, to which every relative path is appended.
#include <gtest/gtest.h>

#include "platform/services.h"

namespace {

TEST(InstallDirectory, IsTheExecutablesDirectoryWithoutATrailingBackslashAlsoAtADriveRoot) {
    // A drive root comes back as "C:" and a network share as its share path, both without a
    // trailing backslash.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Program Files\\Bootcrest\\Bootcrest.exe", "C:\\Program Files\\Bootcrest"},
        {"D:\\Tools\\Bootcrest.exe", "D:\\Tools"},
        {"C:\\Bootcrest.exe", "C:"},
        {"\\\\server\\share\\Bootcrest.exe", "\\\\server\\share"},
    };
    for (const auto& [executable, directory] : cases) {
        const std::string dir = platform::installDirectory(executable);
        EXPECT_EQ(dir, directory) << executable;
        EXPECT_NE(dir.back(), '\\') << executable;
    }
    // Because no trailing backslash is kept, appending a relative path that starts with a
    // backslash gives exactly one separator, even at a drive root.
    EXPECT_EQ(platform::installDirectory("C:\\Bootcrest.exe") + "\\utility\\template.bmp", "C:\\utility\\template.bmp");
}

}  // namespace
