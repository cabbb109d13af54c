// The reboot page: its entry by wizard mode with the reboot request, "OK", "< Previous", "Exit"
// and closing it.
#include <gtest/gtest.h>

#include "support/wizard_fixture.h"

using namespace wizard;
using testing_support::WizardTest;

namespace {

// The file that "Exit" starts. The Exit tests either write a file here or leave it absent, and
// that decides between a started script and the file-not-found box.
const std::string kRecoveryScript = "c:\\temp\\BiosP\\utility\\recover.bat";

// These are the expected panel captions for each mode, indexed by mode minus one, so mode 1 reads
// kRows[0].
const auto& kRows = testing_support::kModeCaptions;

// Fixture for the reboot page (Form5). The constructor opens the main page, so every test starts
// from the wizard's first page.
class RebootPage : public WizardTest {
protected:
    RebootPage() { openMainPage(); }

    Form1& main() { return page<Form1>(); }
    Form4& staging() { return page<Form4>(); }
    Form5& reboot() { return page<Form5>(); }

    // The staging page's "Next >" once its stage flag reads "PASS", in the given mode.
    void enter(int mode) {
        // Clicking the mode option first selects the mode that the staging page's "Next >" hands
        // over to the reboot page's step routine.
        app.userClick(modeOption(mode));
        // "Next >" goes on only when this caption reads exactly "PASS", so the flag is set
        // directly instead of running the staging script.
        staging().Label3.setCaption("PASS");
        // The show and the click run inside one dispatched event, as they would inside the
        // wizard's own handler.
        app.dispatch([this] {
            staging().show();
            staging().Command3_Click();
        });
    }
    // Border style of a named reboot-page label. In these tests 1 marks the current row and 0
    // leaves it plain.
    int border(const char* label) { return reboot().control(label).borderStyle(); }
};

TEST_F(RebootPage, IsLoadedWithRowFiveMarkedAndBothMarkerElementsShown) {
    // A mode click loads the reboot page without showing it. The checks describe its state as
    // loaded: row five's label bordered, both circles visible at their design tops.
    app.userClick(main().Option1);
    EXPECT_FALSE(reboot().visible());
    EXPECT_EQ(border("Label12"), 1);
    EXPECT_EQ(border("Label10"), 0);
    EXPECT_TRUE(reboot().Shape1(0).visible());
    EXPECT_TRUE(reboot().Shape1(1).visible());
    EXPECT_EQ(reboot().Shape1(0).top(), 3840);
    EXPECT_EQ(reboot().Shape1(1).top(), 3120);
    EXPECT_TRUE(os.rebootRequests.empty()) << "loading the page asks for nothing";
}

class EnteringTheRebootPage : public RebootPage, public ::testing::WithParamInterface<int> {};

// Mode 3 hides row five's labels and the lower circle and borders row four instead. In every mode,
// entry makes exactly one reboot request, shows no box and keeps the program running.
TEST_P(EnteringTheRebootPage, MarksTheLastStepAndAsksWindowsToReboot) {
    const int mode = GetParam();
    const bool modeThree = mode == 3;
    enter(mode);
    EXPECT_TRUE(reboot().visible());
    EXPECT_EQ(captions(reboot()), kRows[mode - 1]);
    EXPECT_EQ(reboot().control("Label12").visible(), !modeThree);
    EXPECT_EQ(reboot().control("Label13").visible(), !modeThree);
    EXPECT_EQ(reboot().Shape1(0).visible(), !modeThree) << "the circle level with row 5";
    EXPECT_EQ(reboot().Shape1(1).visible(), modeThree) << "the circle level with row 4";
    EXPECT_EQ(border("Label10"), modeThree ? 1 : 0);
    EXPECT_EQ(border("Label12"), 1) << "Step 5 keeps its border, hidden or not";
    EXPECT_EQ(border("Label8") + border("Label6") + reboot().control("Label4", 0).borderStyle(), 0);
    // The fake records each reboot request by its argument, and entry makes one request with the
    // value 2.
    EXPECT_EQ(os.rebootRequests, std::vector<unsigned>{2u});
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_FALSE(app.ended());
}

INSTANTIATE_TEST_SUITE_P(Modes, EnteringTheRebootPage, ::testing::Values(1, 2, 3));

TEST_F(RebootPage, EnteredAgainItRunsTheStepRoutineAndAsksForTheRebootAgain) {
    // Mode 3 is entered first and mode 1 after "< Previous", so the checks show that mode 1's step
    // routine undoes everything mode 3 changed.
    enter(3);
    app.userClick(reboot().Command2);
    enter(1);
    EXPECT_EQ(captions(reboot()), kRows[0]);
    EXPECT_TRUE(reboot().control("Label13").visible());
    EXPECT_TRUE(reboot().Shape1(0).visible());
    EXPECT_FALSE(reboot().Shape1(1).visible());
    EXPECT_EQ(border("Label10"), 0);
    // Each entry runs the step routine again, so the list grows to two identical requests.
    EXPECT_EQ(os.rebootRequests, (std::vector<unsigned>{2u, 2u}));
}

TEST_F(RebootPage, OkAsksAgainEachTimeAndChangesNothingEvenWhenWindowsDoesNotReboot) {
    // A result of 0 makes the fake refuse the reboot. Each OK click still asks again: one request
    // from entry plus two from the clicks.
    os.exitWindowsResult = 0;
    enter(2);
    const size_t mark = rec.log.size();
    app.userClick(reboot().Command1);
    app.userClick(reboot().Command1);
    EXPECT_EQ(os.rebootRequests, (std::vector<unsigned>{2u, 2u, 2u}));
    // OK logs nothing, so no page changes whether or not the reboot is granted.
    EXPECT_TRUE(logSince(mark).empty());
    EXPECT_TRUE(os.boxes.empty()) << "the refused request is not reported";
    EXPECT_FALSE(app.ended());
}

TEST_F(RebootPage, PreviousShowsTheStagingPageAsItWasLeft) {
    enter(1);
    const size_t mark = rec.log.size();
    app.userClick(reboot().Command2);
    // "< Previous" only hides this page and shows the staging page, so no step routine runs and
    // the request count stays at one.
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form5 hidden", "Form4 shown"}));
    EXPECT_EQ(os.rebootRequests.size(), 1u);
}

TEST_F(RebootPage, ExitStartsTheRecoveryScriptHiddenAndDirectlyThenEndsAtOnce) {
    // Only the file's existence matters. Its content is never examined.
    os.writeFile(kRecoveryScript, "@echo off");
    enter(1);
    const size_t mark = rec.log.size();
    app.userClick(reboot().Command3);
    ASSERT_EQ(os.started.size(), 1u);
    EXPECT_EQ(os.started[0].commandLine, kRecoveryScript);
    // Style 0 is the hidden window that the test's name refers to.
    EXPECT_EQ(os.started[0].windowStyle, 0);
    EXPECT_TRUE(app.ended());
    // Only "end" follows the click, so the program ends without any unload handler.
    EXPECT_EQ(logSince(mark), std::vector<std::string>{"end"}) << "no unload handler runs";
    EXPECT_TRUE(os.boxes.empty());
}

TEST_F(RebootPage, ExitWithoutTheRecoveryScriptShowsTheErrorThenEnds) {
    enter(1);
    // With no script file nothing is started. The run-time error 53 box appears and the program
    // still ends.
    app.userClick(reboot().Command3);
    EXPECT_TRUE(os.started.empty());
    ASSERT_EQ(os.boxes.size(), 1u);
    EXPECT_EQ(os.boxes[0].prompt, "Run-time error '53':\n\nFile not found");
    EXPECT_TRUE(app.ended());
}

TEST_F(RebootPage, ClosingThePageEndsTheProgram) {
    enter(3);
    const size_t mark = rec.log.size();
    // A close request from the window ends the program at once, logging only "end".
    app.userClose(reboot());
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(logSince(mark), std::vector<std::string>{"end"});
}

}  // namespace
