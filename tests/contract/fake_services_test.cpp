// What only the fake does: the scripting that the program's tests rely on.
#include <gtest/gtest.h>

#include "support/fake_services.h"

namespace {

using testing_support::FakeServices;
using testing_support::StartedProgram;

// The number of the forms::RuntimeError that step throws, or 0 when it returns normally.
int errorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const forms::RuntimeError& error) {
        return error.number;
    }
    return 0;
}

// afterChecks(n) runs its action just before the nth FileExists from now. With 3, the first two
// tests still see the empty file and the third sees "OK\r\n". With 0 the action runs at
// registration, so now.txt is there before any test.
TEST(FakeServices, AfterChecksActsJustBeforeTheNthExistenceTest) {
    FakeServices fake;
    const std::string result = "C:\\temp\\BiosP\\utility\\prog.txt";
    fake.writeFile(result, "");
    fake.afterChecks(3, [&] { fake.writeFile(result, "OK\r\n"); });
    fake.afterChecks(0, [&] { fake.writeFile("C:\\now.txt", ""); });

    EXPECT_TRUE(fake.fileContent("C:\\now.txt"));
    std::vector<std::string> seen;
    for (int check = 1; check <= 4; ++check) {
        ASSERT_TRUE(fake.FileExists(result));
        seen.push_back(*fake.fileContent(result));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "OK\r\n", "OK\r\n"}));
}

// Shell starts a command line that a registered reaction claims, or one whose program file is
// present. The file is matched in any letter case, quoted or not, with or without ".exe". Anything
// else raises 53 and is not logged.
TEST(FakeServices, ShellStartsWhatIsScriptedOrPresentAndLogsIt) {
    FakeServices fake;
    std::vector<std::string> reactions;
    fake.onStartIf([](const std::string& line) { return line.rfind("c:\\command.com /c ", 0) == 0; },
                   [&](const StartedProgram&) { reactions.push_back("any script"); });
    fake.onStart("c:\\command.com /c probe", [&](const StartedProgram&) { reactions.push_back("probe"); });
    fake.writeFile("C:\\Program Files\\Accessories\\MSPAINT.EXE", "MZ");
    fake.writeFile("C:\\Windows\\msinfo32.exe", "MZ");

    const struct {
        std::string commandLine;
        int error;
    } cases[] = {
        {"c:\\command.com /c probe", 0},
        {"c:\\command.com /c other", 0},
        {"\"c:\\program files\\accessories\\mspaint.exe\" \"C:\\BmpDir\\a.bmp\"", 0},
        {"c:\\program files\\accessories\\mspaint.exe C:\\BmpDir\\a.bmp", 0},
        {"C:\\Windows\\msinfo32", 0},
        {"c:\\program files\\accessories\\mspaint", 0},
        {"c:\\program", 53},
        {"c:\\command.com", 53},
        {"", 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(errorOf([&] { fake.Shell(c.commandLine, platform::window_style::Hide); }), c.error);
    }
    // Each start runs at most one reaction: the probe line matched both registrations, yet only
    // the later one ran.
    EXPECT_EQ(reactions, (std::vector<std::string>{"probe", "any script"})) << "the later registration first";
    // The six starts that succeeded are logged in order, each with its own task id.
    ASSERT_EQ(fake.started.size(), 6u);
    EXPECT_EQ(fake.started[1].commandLine, "c:\\command.com /c other");
    EXPECT_EQ(fake.started[1].windowStyle, platform::window_style::Hide);
    EXPECT_NE(fake.started[0].taskId, fake.started[1].taskId);
}

// failOpen(2) makes the second open raise 70, and failRead(1, ...) makes the first Read raise 75.
// failDelete makes the delete of that file, named in any letter case, raise 70 and leaves the file
// in place. The third open reads normally.
TEST(FakeServices, FailuresStrikeTheCallTheyWereSetFor) {
    FakeServices fake;
    fake.writeFile("C:\\util\\BVersion.txt", "Award BIOS");
    auto open = [&] { return fake.OpenTextFile("c:\\UTIL\\bversion.txt", platform::io::ForReading, true, 0); };
    fake.failOpen(2);
    fake.failRead(1, forms::err::PathFileAccessError());
    fake.failDelete("C:\\Util\\BVERSION.TXT");

    auto first = open();
    EXPECT_EQ(errorOf([&] { open(); }), 70);
    EXPECT_EQ(errorOf([&] { first->Read(30); }), 75);
    EXPECT_EQ(open()->Read(30), "Award BIOS");
    EXPECT_EQ(errorOf([&] { fake.DeleteFile("c:\\util\\bversion.txt", true); }), 70);
    EXPECT_TRUE(fake.FileExists("C:\\util\\BVersion.txt"));
}

// Key and value names ignore letter case, and the value's size counts its NUL. Closing handle 0 is
// logged in closedKeys, while the open count drops only for the real key.
TEST(FakeServices, RegistryKeysOpenedAndClosedAreCounted) {
    FakeServices fake;
    fake.setRegistryString(platform::reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                           "C:\\msinfo32.exe");
    platform::reg::Key key = 0;
    ASSERT_EQ(fake.RegOpenKeyExA(platform::reg::HKEY_LOCAL_MACHINE, "software\\microsoft\\shared tools\\msinfo", 0,
                                 0x2003F, key),
              platform::reg::ERROR_SUCCESS);
    EXPECT_EQ(fake.openRegistryKeys(), 1u);
    std::string data(1024, '\0');
    std::uint32_t size = 1024, type = 0;
    ASSERT_EQ(fake.RegQueryValueExA(key, "PATH", type, data, size), platform::reg::ERROR_SUCCESS);
    EXPECT_EQ(data.substr(0, size), std::string("C:\\msinfo32.exe") + '\0');

    fake.RegCloseKey(key);
    fake.RegCloseKey(0);
    EXPECT_EQ(fake.openRegistryKeys(), 0u);
    EXPECT_EQ(fake.closedKeys, (std::vector<platform::reg::Key>{key, 0}));
}

}  // namespace
