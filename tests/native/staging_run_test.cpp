// The staging page's "OK": the confirmation text, the copy of the chosen bitmap, the work
// directory tree, the staging script and its wait, the judgement and the handover.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/wizard_fixture.h"
#include "wizard/form7.h"

using namespace wizard;
using testing_support::StartedProgram;
using testing_support::WizardTest;

namespace {

using testing_support::kInstall;
// The copy's destination in the install's utility directory. Several tests place an earlier logo
// here to show that a successful copy overwrites it and a failed one leaves it.
const std::string kStaged = kInstall + "\\utility\\BIOS.bmp";
// The result file that the staging script writes and the wait tests for. The program deletes it
// before the script starts and again after judging it.
const std::string kResult = "c:\\temp\\BiosP\\utility\\prog.txt";
// The exact command line expected, with the install directory quoted twice and two blanks after
// the script's name.
const std::string kStagingScript = "c:\\command.com /c \"C:\\Program Files\\Bootcrest\"\\utility\\win98Set.bat  "
                                   "\"C:\\Program Files\\Bootcrest\"";
// The box shown each time the wait finds no result file. "\n\r" is the program's own line break.
const std::string kWaitMessage =
    "Please wait for the files creation process finished.\n\rClick on button below after 5 secs";
// The work tree in creation order. `workTreeExists` and the tree tests index it from 0 (c:\temp)
// to 3 (BmpDir).
const char* const kWorkTree[] = {"c:\\temp", "c:\\temp\\BiosP", "c:\\temp\\BiosP\\utility",
                                 "c:\\temp\\BiosP\\BmpDir"};

// The confirmation text as the user reads it; "\n\r" is the program's line break.
const std::string kConfirmation =
    "An automated process is about to be activated.The process goes through the following stages:\n\r"
    " Stage 1. Modify msdos.sys, autoexec.bat and config.sys.\n\r"
    " Stage 2. Shut down Windows 98 and reboot to MS-DOS.\n\r"
    " Stage 3. Update BIOS.\n\r"
    " Stage 4. Restore msdos.sys, autoexec.bat and config.sys.\n\r"
    " Stage 5. Exit MS-DOS and reboot to Windows 98.\n\r\n\r"
    "Make sure you have done points 1, 2 in the following.\n\r"
    "1. Close all the other Windows applications.\n\r"
    "2. Remove floppy from drive A:\\\n\r\n\r\n\r"
    "Make sure you know how to recover the system once the automated process does not go through and your "
    "system can not boot to Windows 98.\n\r"
    " When an unsuccessful Bootcrest cycle happens,\n\r"
    " 1. Reboot your system. If you can not boot the PC with C:\\ drive,\n\r"
    "    use a bootable floppy. \n\r"
    " 2. Execute the batch file <installed directory>\\utility\\recover.bat to complete\n\r"
    "    stage 4.\n\r"
    " 3. Reboot your system.\n\r\n\r"
    "Refer to http://www.quillmere.com/support FAQ for further technical assistance.";

class StagingRun : public WizardTest {
protected:
    // The utility directory exists so that the copy has a destination. Each pool bitmap holds a
    // short distinct text, so the staged file shows which one was copied.
    StagingRun() {
        os.makeDirectory(kInstall + "\\utility");
        os.writeFile(kInstall + "\\BmpDir\\abc.bmp", "BM abc");
        os.writeFile(kInstall + "\\BmpDir\\pic1.bmp", "BM pic1");
        os.writeFile(kInstall + "\\BmpDir\\zeta.bmp", "BM zeta");
        openMainPage();
    }

    Form1& main() { return page<Form1>(); }
    Form4& staging() { return page<Form4>(); }
    forms::Control& option(int mode) { return modeOption(mode); }

    // Chooses the mode and the bitmap, then enters the page as the previous page's "Next >" does.
    void enterStaging(int mode, const std::string& bitmapName) {
        app.userClick(option(mode));
        chooseBitmap(mode, bitmapName);
        app.dispatch([this, mode] {
            // The main page is hidden as the real handover does, but it stays loaded so that a
            // test can still change the mode or selection through it.
            main().hide();
            staging().show();
            if (mode == 1) staging().op1_step();
            if (mode == 2) staging().op2_step();
            if (mode == 3) staging().op3_step();
        });
    }

    // The staging script writes `content` into the result file when the wait has tested for it
    // `checks` times (1: at once).
    void scriptWrites(const std::string& content, int checks = 1) {
        // `onStart` runs when the fake starts this exact command line. `afterChecks(checks, ...)`
        // holds the write back until the wait's checks-th test, so 4 means three tests find
        // nothing.
        os.onStart(kStagingScript, [this, content, checks](const StartedProgram&) {
            os.afterChecks(checks, [this, content] { os.writeFile(kResult, content); });
        });
    }

    void clickOK() { app.userClick(staging().Command1); }

    std::vector<std::string> prompts() const {
        std::vector<std::string> result;
        // Every box prompt in the order shown, confirmation included.
        for (const auto& box : os.boxes) result.push_back(box.prompt);
        return result;
    }
    int waitMessages() const {
        const std::vector<std::string> shown = prompts();
        // Only exact matches of the wait message are counted.
        return static_cast<int>(std::count(shown.begin(), shown.end(), kWaitMessage));
    }
    bool workTreeExists(int directory) const { return os.directoryExists(kWorkTree[directory]); }
};

// ---- the confirmation -----------------------------------------------------------------------------

TEST_F(StagingRun, AsksForConfirmationWithTheExactTextInAnOkCancelBox) {
    enterStaging(1, "pic1");
    // The queued answer makes the confirmation return Cancel. Buttons 1 is the OK/Cancel box the
    // test name describes.
    os.answers = {forms::mb::Cancel};
    clickOK();
    ASSERT_EQ(os.boxes.size(), 1u);
    EXPECT_EQ(os.boxes[0].prompt, kConfirmation);
    EXPECT_EQ(os.boxes[0].buttons, 1);
    EXPECT_EQ(os.boxes[0].title, "Bootcrest");
}

TEST_F(StagingRun, CancelLeavesEverythingAsItWasAndALaterClickAsksAgain) {
    enterStaging(2, "abc.bmp");
    scriptWrites("OK");
    os.answers = {forms::mb::Cancel};
    const size_t mark = rec.log.size();
    // Cancel changes nothing: no log events, OK still enabled, no copy, no work tree and no
    // started script.
    clickOK();
    EXPECT_TRUE(logSince(mark).empty());
    EXPECT_TRUE(staging().Command1.enabled());
    EXPECT_FALSE(os.fileContent(kStaged).has_value());
    EXPECT_FALSE(workTreeExists(0));
    EXPECT_TRUE(os.started.empty());

    // The second click has no queued answer left and runs through to success, so Cancel did not
    // disable OK.
    clickOK();
    ASSERT_EQ(os.boxes.size(), 3u);
    EXPECT_EQ(os.boxes[1].prompt, kConfirmation);
    EXPECT_EQ(os.boxes[2].prompt, "Files created success!");
}

// ---- a successful run ---------------------------------------------------------------------------

TEST_F(StagingRun, ASuccessfulRunStagesTheBitmapStartsTheScriptAndHandsOverToTheRebootPage) {
    enterStaging(1, "pic1");
    scriptWrites("OK: the logo cycle is staged\r\n");
    const size_t mark = rec.log.size();
    clickOK();

    EXPECT_EQ(os.fileContent(kStaged), "BM pic1");
    for (int d = 0; d < 4; ++d) EXPECT_TRUE(workTreeExists(d)) << kWorkTree[d];
    ASSERT_EQ(os.started.size(), 1u);
    EXPECT_EQ(os.started[0].commandLine, kStagingScript) << "two blanks after the script's name";
    EXPECT_EQ(os.started[0].windowStyle, 0);
    // The result file is gone after the run, so the next run cannot read this run's result.
    EXPECT_FALSE(os.FileExists(kResult)) << "the result file is deleted";
    EXPECT_EQ(prompts(), (std::vector<std::string>{kConfirmation, "Files created success!"}));
    EXPECT_EQ(os.boxes[1].buttons, 0);
    EXPECT_EQ(os.boxes[1].title, "Bootcrest");

    const auto log = logSince(mark);
    // Each step is searched from the previous match onwards, so other events may come in between
    // but the order must hold.
    const std::vector<std::string> steps = {"Form4.Command1 disabled", "Form7 shown", "Form7 hidden",
                                            "Form4.Command3 visible", "Form4.Label3=PASS", "Form4 hidden",
                                            "Form5 shown", "Form5.Label7=Input new file name."};
    auto at = log.begin();
    for (const std::string& step : steps) {
        at = std::find(at, log.end(), step);
        ASSERT_NE(at, log.end()) << "missing or out of order: " << step;
    }
    EXPECT_EQ(os.rebootRequests, std::vector<unsigned>{2u});
    // After the run OK stays disabled. Form7 stays loaded, hidden, with its bar still at 0.
    EXPECT_FALSE(staging().Command1.enabled());
    EXPECT_TRUE(app.isLoaded<Form7>());
    EXPECT_FALSE(page<Form7>().visible());
    EXPECT_EQ(page<Form7>().ProgressBar1.value(), 0);
    EXPECT_FALSE(app.ended());
}

struct Source {
    const char* name;
    int mode;
    // What is selected when the page is entered.
    std::string chosenWhenEntering;
    // What is selected when OK is confirmed, after the entry.
    std::string chosenWhenConfirming;
    std::string staged;  // what BIOS.bmp then holds
    friend void PrintTo(const Source& s, std::ostream* os) { *os << s.name; }
};

class CopySource : public StagingRun, public ::testing::WithParamInterface<Source> {};

TEST_P(CopySource, IsTheChosenBitmapAsItIsWhenTheUserConfirmsAndOverwritesTheStagedLogo) {
    const Source& s = GetParam();
    os.writeFile(kStaged, "BM an earlier logo");
    enterStaging(s.mode, s.chosenWhenEntering);
    // The main page is still loaded, so the selection can change after entry. The copy must take
    // this later choice.
    chooseBitmap(s.mode, s.chosenWhenConfirming);  // through the main page, still reachable
    scriptWrites("OK");
    clickOK();
    // The staged file holds the bitmap chosen at confirmation, replacing the earlier logo. For
    // example, in mode 2 "abc.bmp" was chosen at entry and "zeta.bmp" later, so BIOS.bmp reads "BM
    // zeta".
    EXPECT_EQ(os.fileContent(kStaged), s.staged);
    EXPECT_EQ(prompts(), (std::vector<std::string>{kConfirmation, "Files created success!"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, CopySource,
                         ::testing::Values(Source{"ModeOneNewBitmapName", 1, "abc", "pic1", "BM pic1"},
                                           Source{"ModeTwoPoolEntry", 2, "abc.bmp", "zeta.bmp", "BM zeta"},
                                           Source{"ModeThreePoolEntry", 3, "zeta.bmp", "abc.bmp", "BM abc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagingRun, WithNoModeSelectedNothingIsCopiedAndTheRestOfTheRunTakesPlace) {
    // The page is shown without any mode click or step routine, so no bitmap is chosen.
    app.dispatch([this] { staging().show(); });
    scriptWrites("OK");
    clickOK();
    // Nothing is copied, yet the script runs, the flag becomes "PASS" and Form5 is shown.
    EXPECT_FALSE(os.fileContent(kStaged).has_value());
    EXPECT_EQ(prompts(), (std::vector<std::string>{kConfirmation, "Files created success!"}));
    EXPECT_EQ(os.started.size(), 1u);
    EXPECT_EQ(staging().Label3.caption(), "PASS");
    EXPECT_TRUE(page<Form5>().visible());
    EXPECT_TRUE(os.rebootRequests.empty()) << "no mode, so no step routine of the reboot page";
}

// ---- a failed copy ends the run on the page; a failed script reports and goes on ----

TEST_F(StagingRun, AFailedCopyIsReportedAndNothingIsStagedOrRebooted) {
    enterStaging(1, "pic1");
    // The source disappears after entry, so the copy at OK fails.
    os.remove(kInstall + "\\BmpDir\\pic1.bmp");
    os.writeFile(kStaged, "BM an earlier logo");
    scriptWrites("OK");
    clickOK();
    // The copy error is reported in its own box, and the run stops before the work tree or the
    // script.
    EXPECT_EQ(prompts(), (std::vector<std::string>{kConfirmation, "Form5 Error:CopyFile error!"}));
    EXPECT_EQ(os.boxes[1].buttons, 0);
    EXPECT_EQ(os.boxes[1].title, "Bootcrest");
    EXPECT_TRUE(os.started.empty()) << "the script never stages the earlier logo";
    EXPECT_FALSE(workTreeExists(0));
    EXPECT_EQ(os.fileContent(kStaged), "BM an earlier logo");
    // The flag is set to "NO", the page stays shown, and OK stays enabled.
    EXPECT_EQ(staging().Label3.caption(), "NO");
    EXPECT_TRUE(staging().visible());
    EXPECT_TRUE(os.rebootRequests.empty());
    EXPECT_TRUE(staging().Command1.enabled()) << "nothing was staged: OK can run again";

    // Once the source is back, a second OK copies the new content and completes the handover with
    // one reboot request.
    os.writeFile(kInstall + "\\BmpDir\\pic1.bmp", "BM pic1 again");
    clickOK();
    EXPECT_EQ(os.fileContent(kStaged), "BM pic1 again");
    EXPECT_EQ(os.rebootRequests, std::vector<unsigned>{2u});
}

TEST_F(StagingRun, WithNoPoolEntrySelectedTheCopyFailsLikeAMissingBitmap) {
    enterStaging(3, "abc.bmp");
    // Option2 clears the pool selection, and the copy then fails with the same box as a missing
    // bitmap, without ending the program.
    app.userClick(main().Option2);  // clears the pool selection
    scriptWrites("OK");
    clickOK();
    EXPECT_EQ(prompts(), (std::vector<std::string>{kConfirmation, "Form5 Error:CopyFile error!"}));
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(os.started.empty());
}

struct Judgement {
    const char* name;
    std::string content;
    bool success;
    friend void PrintTo(const Judgement& j, std::ostream* os) { *os << j.name; }
};

class FirstLine : public StagingRun, public ::testing::WithParamInterface<Judgement> {};

TEST_P(FirstLine, IsJudgedAfterTheResultFileIsDeleted) {
    // Only the first line of the result is judged: it passes when it contains "OK" in capitals
    // anywhere. So "xOKx" passes, while "ok", "Ok", "FAIL\r\nOK" and a first line left empty by
    // "\r\nOK" all fail.
    const Judgement& j = GetParam();
    enterStaging(2, "abc.bmp");
    scriptWrites(j.content);
    clickOK();
    EXPECT_FALSE(os.FileExists(kResult));
    // The outcome box differs, but either way the flag becomes "PASS", Form5 is shown with one
    // reboot request, and OK is disabled. Only "Next >" shows the difference.
    EXPECT_EQ(os.boxes.back().prompt, j.success ? "Files created success!" : "Win98Set.bat fail!");
    EXPECT_EQ(os.boxes.back().buttons, 0);
    EXPECT_EQ(os.boxes.back().title, "Bootcrest");
    EXPECT_EQ(staging().Command3.visible(), j.success) << "Next > shows only after a success";
    // In both outcomes the flag is set and the reboot page follows.
    EXPECT_EQ(staging().Label3.caption(), "PASS");
    EXPECT_TRUE(page<Form5>().visible());
    EXPECT_FALSE(staging().visible());
    EXPECT_EQ(os.rebootRequests.size(), 1u);
    EXPECT_FALSE(staging().Command1.enabled()) << "one program run stages at most once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstLine,
    ::testing::Values(Judgement{"OkAlone", "OK", true}, Judgement{"OkWithOtherText", "Staging OK: cycle ready\r\n", true},
                      Judgement{"OkInsideAWord", "xOKx", true}, Judgement{"OtherLetterCase", "ok\r\n", false},
                      Judgement{"MixedCase", "Ok", false}, Judgement{"FailLine", "FAIL: bios.bmp is missing\r\n", false},
                      Judgement{"OkOnlyOnALaterLine", "FAIL\r\nOK\r\n", false},
                      Judgement{"EmptyFirstLine", "\r\nOK\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagingRun, AfterAFailedScriptThePageReachedBackHasNoNextAndNoSecondRun) {
    enterStaging(1, "pic1");
    scriptWrites("FAIL: the flash step is missing");
    clickOK();
    ASSERT_EQ(os.boxes.back().prompt, "Win98Set.bat fail!");
    // After a failed script, "< Previous" on Form5 returns to a page with no "Next >" and OK
    // disabled, so the script cannot start a second time.
    app.userClick(page<Form5>().Command2);  // "< Previous"
    EXPECT_TRUE(staging().visible());
    EXPECT_FALSE(staging().Command3.visible());
    EXPECT_FALSE(staging().Command1.enabled());
    EXPECT_EQ(os.started.size(), 1u);
}

// ---- the work directory tree --------------------------------------------------------------------

struct Tree {
    const char* name;
    // `present` creates the first n directories. `bmpDirMissingOnly` instead creates the utility
    // directory, which the case's name says leaves only BmpDir missing.
    int present;                 // how many of the four directories exist before, in tree order
    bool bmpDirMissingOnly;      // all but BmpDir exist before
    std::vector<bool> existsAfter;
    friend void PrintTo(const Tree& t, std::ostream* os) { *os << t.name; }
};

class WorkTree : public StagingRun, public ::testing::WithParamInterface<Tree> {};

TEST_P(WorkTree, IsCompletedOnlyAlongItsOnePath) {
    const Tree& t = GetParam();
    // Directories are created in tree order, so `present` = 2 gives c:\temp and c:\temp\BiosP.
    for (int d = 0; d < t.present; ++d) os.makeDirectory(kWorkTree[d]);
    if (t.bmpDirMissingOnly) os.makeDirectory(kWorkTree[2]);
    enterStaging(1, "pic1");
    std::vector<bool> whenTheScriptStarts;
    // The tree is captured when the script starts, and "OK" is written at once so that the run
    // ends in success.
    os.onStart(kStagingScript, [&](const StartedProgram&) {
        for (int d = 0; d < 4; ++d) whenTheScriptStarts.push_back(workTreeExists(d));
        os.writeFile(kResult, "OK");
    });
    clickOK();
    // Whenever any level above utility is missing, all four exist when the script starts. When
    // utility already exists, nothing more is created and BmpDir stays missing.
    EXPECT_EQ(whenTheScriptStarts, t.existsAfter);
    EXPECT_EQ(os.boxes.back().prompt, "Files created success!") << "nothing reported about the directories";
}

INSTANTIATE_TEST_SUITE_P(
    States, WorkTree,
    ::testing::Values(Tree{"NoTemp", 0, false, {true, true, true, true}},
                      Tree{"TempWithoutBiosP", 1, false, {true, true, true, true}},
                      Tree{"BiosPWithoutUtility", 2, false, {true, true, true, true}},
                      Tree{"UtilityPresentBmpDirMissing", 0, true, {true, true, true, false}},
                      Tree{"AllPresent", 4, false, {true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the wait -----------------------------------------------------------------------------------

TEST_F(StagingRun, AResultFileWithContentAtTheFirstTestEndsTheWaitWithoutAMessage) {
    enterStaging(1, "pic1");
    // The result is present at the first test, so no wait message is shown and no wait for a
    // change is recorded.
    scriptWrites("OK");
    clickOK();
    EXPECT_EQ(waitMessages(), 0);
    EXPECT_TRUE(os.waits.empty());
}

TEST_F(StagingRun, EachTestThatFindsNoResultFileShowsTheSystemModalWaitMessage) {
    enterStaging(1, "pic1");
    // With the result appearing at the fourth test, three tests find nothing and three wait
    // messages appear.
    scriptWrites("OK", 4);  // three tests find nothing
    clickOK();
    EXPECT_EQ(waitMessages(), 3);
    for (const auto& box : os.boxes) {
        if (box.prompt != kWaitMessage) continue;
        // Each wait message uses buttons 4096 and the product title.
        EXPECT_EQ(box.buttons, 4096);
        EXPECT_EQ(box.title, "Bootcrest");
    }
    EXPECT_EQ(os.boxes.back().prompt, "Files created success!");
    // No change waits are recorded, because each message box, not a wait, separates one test from
    // the next.
    EXPECT_TRUE(os.waits.empty()) << "the messages pace the wait";
}

TEST_F(StagingRun, AnEmptyResultFileIsTestedAgainAfterAWaitForAChangeAndNoMessage) {
    enterStaging(1, "pic1");
    os.onStart(kStagingScript, [this](const StartedProgram&) {
        // The script first leaves an empty result file, which the wait handles differently from a
        // missing one.
        os.writeFile(kResult, "");
        os.afterChecks(6, [this] { os.writeFile(kResult, "OK"); });  // five tests find it empty
    });
    clickOK();
    EXPECT_EQ(waitMessages(), 0);
    // Each of the five tests that find the file empty is followed by one wait for a change, and no
    // message is shown.
    EXPECT_EQ(os.waits.size(), 5u) << "one wait after each test that found the file empty";
    // The waits watch the utility directory, where the result file appears.
    expectWaitsOn("c:\\temp\\BiosP\\utility");
    EXPECT_EQ(os.boxes.back().prompt, "Files created success!");
}

// ---- a result file left by an earlier run ----------------------------------------------------------

TEST_F(StagingRun, AResultFileLeftByAnEarlierRunIsDeletedBeforeTheScriptStarts) {
    // An "OK" left over from an earlier run would pass the judgement if it were read, so the test
    // checks that it is gone before the script starts.
    os.writeFile(kResult, "OK: an earlier run");
    enterStaging(1, "pic1");
    bool leftoverGoneAtStart = false;
    os.onStart(kStagingScript, [&](const StartedProgram&) {
        leftoverGoneAtStart = !os.FileExists(kResult);
        // The failing result appears at the second test, so exactly one wait message comes between
        // the confirmation and the failure box.
        os.afterChecks(2, [this] { os.writeFile(kResult, "FAIL: the flash step is missing"); });
    });
    clickOK();
    EXPECT_TRUE(leftoverGoneAtStart);
    EXPECT_EQ(prompts(), (std::vector<std::string>{kConfirmation, kWaitMessage, "Win98Set.bat fail!"}))
        << "this run's result is judged, not the earlier one";
    EXPECT_FALSE(staging().Command3.visible());
}

struct Leftover {
    const char* name;
    // Applied before the run to make the leftover impossible to delete.
    std::function<void(testing_support::FakeServices&)> keep;  // makes the leftover undeletable
    // Empty when nothing can make the file deletable again, which ends that case after the first
    // run.
    std::function<void(testing_support::FakeServices&)> release;  // lets it be deleted again, if set
    friend void PrintTo(const Leftover& l, std::ostream* os) { *os << l.name; }
};

class UndeletableLeftover : public StagingRun, public ::testing::WithParamInterface<Leftover> {};

TEST_P(UndeletableLeftover, EndsTheRunOnThePageWithItsMessageAndOkUsableAgain) {
    os.writeFile(kResult, "OK: an earlier run");
    GetParam().keep(os);
    enterStaging(2, "abc.bmp");
    scriptWrites("OK");
    clickOK();
    // The run stops before the script with a box that names the result file's path and asks the
    // user to delete it.
    EXPECT_EQ(prompts(), (std::vector<std::string>{kConfirmation,
                                                   "A result file of an earlier staging run, "
                                                   "c:\\temp\\BiosP\\utility\\prog.txt, cannot be deleted.\n\r"
                                                   "Delete it, then click OK again."}));
    EXPECT_EQ(os.boxes[1].buttons, 0);
    EXPECT_EQ(os.boxes[1].title, "Bootcrest");
    EXPECT_TRUE(os.started.empty()) << "the script does not start";
    EXPECT_TRUE(staging().visible());
    // OK stays enabled and the flag is not "PASS", so the user can try again once the file is
    // gone.
    EXPECT_TRUE(staging().Command1.enabled());
    EXPECT_NE(staging().Label3.caption(), "PASS");
    EXPECT_TRUE(os.rebootRequests.empty());
    EXPECT_FALSE(app.ended());

    if (!GetParam().release) return;
    // Clearing the read-only attribute lets the second OK delete the leftover and finish with
    // success and one reboot request.
    GetParam().release(os);
    clickOK();
    EXPECT_EQ(os.boxes.back().prompt, "Files created success!");
    EXPECT_EQ(os.rebootRequests, std::vector<unsigned>{2u});
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UndeletableLeftover,
    ::testing::Values(Leftover{"ReadOnly", [](auto& fs) { fs.setAttributes(kResult, {.readOnly = true}); },
                               [](auto& fs) { fs.setAttributes(kResult, {}); }},
                      Leftover{"InUse", [](auto& fs) { fs.failDelete(kResult); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- failures that end the program ---------------------------------------------------------------

struct Failure {
    const char* name;
    // Sets up the failure on the fake services after the page is entered.
    std::function<void(testing_support::FakeServices&)> arrange;
    std::string message;
    friend void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }
};

class AFailure : public StagingRun, public ::testing::WithParamInterface<Failure> {};

// Each failure shows its run-time error box right after the confirmation, with no outcome box, and
// ends the program without setting the flag or asking for a reboot.
TEST_P(AFailure, FollowsTheGeneralConventionAndEndsTheProgram) {
    enterStaging(1, "pic1");
    GetParam().arrange(os);
    clickOK();
    EXPECT_EQ(prompts(), (std::vector<std::string>{kConfirmation, GetParam().message}))
        << "the error's message right after the confirmation: no outcome is reported";
    EXPECT_TRUE(app.ended());
    EXPECT_NE(staging().Label3.caption(), "PASS");
    EXPECT_TRUE(os.rebootRequests.empty());
}

// The staging script that writes a result file with `content` and `attributes` at once.
void stagingScriptWrites(testing_support::FakeServices& os, const std::string& content,
                         testing_support::FileAttributes attributes = {}) {
    // `os` is captured by reference; the fixture's fake services live until the test ends.
    os.onStart(kStagingScript, [&os, content, attributes](const StartedProgram&) {
        os.writeFile(kResult, content, attributes);
    });
}

// With no start handler registered for the script, starting it fails with error 53. A read-only
// result file, or a refused open or read of it, ends in error 70.
INSTANTIATE_TEST_SUITE_P(
    Cases, AFailure,
    ::testing::Values(
        Failure{"NoCommandInterpreter", [](testing_support::FakeServices&) {},
                "Run-time error '53':\n\nFile not found"},
        Failure{"ReadOnlyResultFile",
                [](testing_support::FakeServices& os) { stagingScriptWrites(os, "OK", {.readOnly = true}); },
                "Run-time error '70':\n\nPermission denied"},
        Failure{"RefusedOpen",
                [](testing_support::FakeServices& os) {
                    stagingScriptWrites(os, "OK");
                    os.failOpen(1);
                },
                "Run-time error '70':\n\nPermission denied"},
        Failure{"RefusedRead",
                [](testing_support::FakeServices& os) {
                    stagingScriptWrites(os, "OK");
                    os.failRead(1);
                },
                "Run-time error '70':\n\nPermission denied"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- after the run --------------------------------------------------------------------------------

TEST_F(StagingRun, BackFromTheRebootPageNextLeadsThereAgainAndAsksForTheRebootAgain) {
    // After a successful run, "< Previous" on Form5 returns to a page with "Next >" visible, OK
    // disabled and the flag "PASS".
    enterStaging(3, "abc.bmp");
    scriptWrites("OK");
    clickOK();
    app.userClick(page<Form5>().Command2);
    EXPECT_TRUE(staging().visible());
    EXPECT_TRUE(staging().Command3.visible());
    EXPECT_FALSE(staging().Command1.enabled());
    EXPECT_EQ(staging().Label3.caption(), "PASS");
    // "Next >" passes the flag check again, so Form5's step routine runs again and makes a second
    // reboot request.
    app.userClick(staging().Command3);
    EXPECT_TRUE(page<Form5>().visible());
    EXPECT_FALSE(staging().visible());
    EXPECT_EQ(os.rebootRequests, (std::vector<unsigned>{2u, 2u}));
}

TEST_F(StagingRun, AModeClickAfterASuccessfulRunMakesNextRefuseAndOkStaysDisabled) {
    enterStaging(1, "pic1");
    scriptWrites("OK");
    clickOK();
    // A mode click on the main page after the run resets the flag to "NO", while "Next >" stays
    // visible and OK stays disabled.
    app.userClick(main().Option2);
    app.userClick(page<Form5>().Command2);  // the staging page again
    EXPECT_EQ(staging().Label3.caption(), "NO");
    EXPECT_TRUE(staging().Command3.visible());
    EXPECT_FALSE(staging().Command1.enabled());
    // "Next >" now refuses with its message, and no further reboot request is made.
    app.userClick(staging().Command3);
    EXPECT_EQ(os.boxes.back().prompt, "Floppy not created yet!");
    EXPECT_EQ(os.rebootRequests.size(), 1u);
}

}  // namespace
