// The probe's and the staging script's command lines name the install directory as it is while
// MS-DOS takes the line whole (at most 125 characters after "c:\command.com"), else by its short
// form; when even that is too long, the page says so and starts nothing.
#include <gtest/gtest.h>

#include "support/wizard_fixture.h"

using namespace wizard;
using testing_support::StartedProgram;
using testing_support::WizardTest;

namespace {

struct InstallDir {
    const char* name;
    std::string path;
    // An install directory whose name fits the line stays as it is, a longer one becomes its short
    // form, and empty means neither fits.
    std::string inCommandLine;  // the form the command lines name it by; empty: too long for both
    friend void PrintTo(const InstallDir& c, std::ostream* os) { *os << c.name; }
};

// What MS-DOS gets of a line: everything after the interpreter's name.
std::size_t tailLength(const std::string& line) { return line.size() - std::string("c:\\command.com").size(); }

std::string probeLine(const std::string& dir) {
    // Tail length is 2×dir + 30: 47 characters give 124 and fit, while 48 give 126 and do not.
    return "c:\\command.com /c \"" + dir + "\"\\utility\\proj0000.bat \"" + dir + "\"";
}
std::string stagingLine(const std::string& dir) {
    // The two blanks before the argument make this tail 2×dir + 31, so 47 characters give exactly
    // 125.
    return "c:\\command.com /c \"" + dir + "\"\\utility\\win98Set.bat  \"" + dir + "\"";
}

class DosCommandLine : public WizardTest, public ::testing::WithParamInterface<InstallDir> {
protected:
    DosCommandLine() {
        // The install directory comes from the parameter. Mode 1 is chosen so that a passed probe
        // hands over to Form2.
        os.appPath = GetParam().path;
        os.makeDirectory(os.appPath + "\\utility");
        os.writeFile(os.appPath + "\\BmpDir\\pic1.bmp", "BM pic1");
        openMainPage();
        app.userClick(page<Form1>().Option1);
    }
    bool fits() const { return !GetParam().inCommandLine.empty(); }

    // The page's one message box says that the directory is too long, by its name.
    void expectTooLongMessageOnly() {
        ASSERT_EQ(os.boxes.size(), 1u);
        // The message must name the directory as given, not its short form.
        EXPECT_NE(os.boxes[0].prompt.find(GetParam().path), std::string::npos) << os.boxes[0].prompt;
        EXPECT_EQ(os.boxes[0].title, "Bootcrest");
        EXPECT_EQ(os.boxes[0].buttons, forms::mb::OKOnly) << "only OK, no icon";
        EXPECT_TRUE(os.started.empty()) << "no script is started";
        EXPECT_FALSE(app.ended());
    }
};

TEST_P(DosCommandLine, TheProbeRunsWithTheLineThatFitsOrTheMainPageSaysWhy) {
    const std::string result = os.appPath + "\\utility\\BVersion.txt";
    if (fits()) {
        // The reaction is registered under the expected line, and it writes an answer that passes
        // the probe.
        os.onStart(probeLine(GetParam().inCommandLine),
                   [&](const StartedProgram&) { os.writeFile(result, "Award Modular BIOS"); });
    }
    app.userClick(page<Form1>().Command1);
    if (fits()) {
        ASSERT_EQ(os.started.size(), 1u);
        EXPECT_EQ(os.started[0].commandLine, probeLine(GetParam().inCommandLine));
        EXPECT_LE(tailLength(os.started[0].commandLine), 125u);
        EXPECT_TRUE(page<Form2>().visible()) << "the probe answered and the wizard moved on";
        EXPECT_FALSE(os.FileExists(result));
    } else {
        expectTooLongMessageOnly();
        EXPECT_TRUE(page<Form1>().visible()) << "the user stays on the main page";
        EXPECT_FALSE(page<Form2>().visible());
    }
}

TEST_P(DosCommandLine, TheStagingRunsWithTheLineThatFitsOrTheStagingPageSaysWhy) {
    // A name is entered, and the page switches to the staging page by hand, with op1_step run
    // inside the dispatch.
    app.userEdit(page<Form2>().Text1, "pic1");
    app.dispatch([this] {
        page<Form1>().hide();
        page<Form4>().show();
        page<Form4>().op1_step();
    });
    // The staging script's answer file, whose appearance leads to the success message.
    const std::string result = "c:\\temp\\BiosP\\utility\\prog.txt";
    if (fits()) {
        os.onStart(stagingLine(GetParam().inCommandLine), [&](const StartedProgram&) { os.writeFile(result, "OK"); });
    }
    app.userClick(page<Form4>().Command1);
    if (fits()) {
        ASSERT_EQ(os.started.size(), 1u);
        EXPECT_EQ(os.started[0].commandLine, stagingLine(GetParam().inCommandLine));
        EXPECT_LE(tailLength(os.started[0].commandLine), 125u);
        EXPECT_EQ(os.boxes.back().prompt, "Files created success!");
        EXPECT_TRUE(page<Form5>().visible());
    } else {
        expectTooLongMessageOnly();
        EXPECT_TRUE(page<Form4>().visible()) << "the user stays on the staging page";
        // The staging button stays enabled, so the user can try again.
        EXPECT_TRUE(page<Form4>().Command1.enabled());
        EXPECT_FALSE(os.FileExists(os.appPath + "\\utility\\BIOS.bmp")) << "nothing is staged";
        EXPECT_FALSE(os.directoryExists("c:\\temp\\BiosP"));
    }
}

// The 52-character path is made only of names of at most eight characters, so its short form is
// just as long, and 2×52 + 30 = 134 exceeds 125 either way.
INSTANTIATE_TEST_SUITE_P(
    Cases, DosCommandLine,
    ::testing::Values(
        InstallDir{"ShortStaysAsItIs", "C:\\Program Files\\Bootcrest", "C:\\Program Files\\Bootcrest"},
        InstallDir{"FortySevenCharactersStayAsTheyAre", "C:\\Program Files\\Quillmere Tools\\Bootcrest 1.00",
                   "C:\\Program Files\\Quillmere Tools\\Bootcrest 1.00"},
        InstallDir{"FortyEightCharactersTakeTheShortForm", "C:\\Program Files\\Quillmere Tools\\Bootcrest v1.00",
                   "C:\\PROGRA~1\\QUILLM~1\\BOOTCR~1.00"},
        InstallDir{"EightyCharactersWithBlanksTakeTheShortForm",
                   "C:\\Program Files\\Quillmere Mainboard Utilities\\Boot Logo Wizard for Award BIOSes",
                   "C:\\PROGRA~1\\QUILLM~1\\BOOTLO~1"},
        InstallDir{"TooLongEvenInShortForm", "C:\\BOOTLOGO\\QUILLMER\\MAINBRD\\UTILITY\\WIZARD\\BOOTCRST", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
