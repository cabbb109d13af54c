// The main page's "OK": the BIOS-type probe, its wait and judgement, and the handover by mode.
#include <gtest/gtest.h>

#include "support/wizard_fixture.h"

using namespace wizard;
using testing_support::StartedProgram;
using testing_support::WizardTest;

namespace {

using testing_support::kInstall;
const std::string kProbe =
    "c:\\command.com /c \"C:\\Program Files\\Bootcrest\"\\utility\\proj0000.bat \"C:\\Program Files\\Bootcrest\"";
// The file the probe answers in, which the page waits for, reads and deletes.
const std::string kResult = kInstall + "\\utility\\BVersion.txt";
const std::string kRefusal = "Not Supported:Not Award BIOS detected. The utility will close!";

class Probe : public WizardTest {
protected:
    // The pool holds one bitmap and one file that is no picture, so the list tests below can tell
    // a filtered list from a full one.
    Probe() {
        os.makeDirectory(kInstall + "\\utility");
        os.writeFile(kInstall + "\\BmpDir\\logo1.bmp", "BM logo one");
        os.writeFile(kInstall + "\\BmpDir\\notes.txt", "not a picture");
        openMainPage();
    }
    // The probe writes `text` into the result file after `checks` existence tests.
    void probeWrites(const std::string& text, int checks = 1) {
        // afterChecks delays the write until the page has tested for the file `checks` times, so a
        // large count forces the wait to loop.
        os.onStart(kProbe, [this, text, checks](const StartedProgram&) {
            os.afterChecks(checks, [this, text] { os.writeFile(kResult, text); });
        });
    }
    void clickOK() { app.userClick(page<Form1>().Command1); }
    // The refusal is recognised by its exact prompt in the last message box.
    bool refused() const { return !os.boxes.empty() && os.boxes.back().prompt == kRefusal; }
};

TEST_F(Probe, StartsTheProbeHiddenWithTheExactCommandLine) {
    probeWrites("Award Software International");
    clickOK();
    ASSERT_EQ(os.started.size(), 1u);
    EXPECT_EQ(os.started[0].commandLine, kProbe);
    // Window style 0: the probe runs hidden.
    EXPECT_EQ(os.started[0].windowStyle, 0);
}

TEST_F(Probe, WaitsForAResultFileThatAppearsOnlyAfterSeveralTests) {
    probeWrites("Award Software International", 25);
    clickOK();
    EXPECT_FALSE(refused());
    // 25 checks before the file appears mean at least 24 sleeps between them, each made on the
    // utility directory.
    EXPECT_GE(os.waits.size(), 24u) << "the wait sleeps between its tests";
    expectWaitsOn(kInstall + "\\utility");
    EXPECT_FALSE(os.FileExists(kResult)) << "the result file is deleted";
    EXPECT_FALSE(app.ended());
}

TEST_F(Probe, KeepsWaitingWhileTheResultFileIsEmpty) {
    // An existing but empty file is not an answer: the page keeps waiting until the sixth check
    // writes the text.
    os.onStart(kProbe, [this](const StartedProgram&) {
        os.writeFile(kResult, "");
        os.afterChecks(6, [this] { os.writeFile(kResult, "Award"); });
    });
    clickOK();
    EXPECT_FALSE(refused());
    EXPECT_FALSE(app.ended());
    EXPECT_FALSE(os.FileExists(kResult));
    EXPECT_GE(os.waits.size(), 5u) << "a wait after each test that found the file empty";
    expectWaitsOn(kInstall + "\\utility");
}

struct Judgement {
    const char* name;
    std::string result;
    bool passes;
    friend void PrintTo(const Judgement& j, std::ostream* os) { *os << j.name; }
};

class ProbeResult : public Probe, public ::testing::WithParamInterface<Judgement> {};

// The vendor word must lie within the first thirty characters. 25 x's put its five letters at 26
// to 30, which passes; 26 x's push them to 27 to 31, which fails. Letter case counts, and a CR LF
// inside the first thirty characters is read past.
TEST_P(ProbeResult, IsJudgedOnItsFirstThirtyCharacters) {
    probeWrites(GetParam().result);
    clickOK();
    EXPECT_EQ(refused(), !GetParam().passes);
    EXPECT_EQ(app.ended(), !GetParam().passes);
    EXPECT_FALSE(os.FileExists(kResult)) << "deleted before it is judged";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProbeResult,
    ::testing::Values(Judgement{"AtTheStart", "Award Modular BIOS v6.00PG", true},
                      Judgement{"BeginningAtCharacter26", std::string(25, 'x') + "Award BIOS", true},
                      Judgement{"BeginningAtCharacter27", std::string(26, 'x') + "Award BIOS", false},
                      Judgement{"OtherLetterCase", "award software", false},
                      Judgement{"ShorterThanThirty", "xAward", true},
                      Judgement{"AcrossALineBreak", "BIOS vendor:\r\nAward", true},
                      Judgement{"OtherVendor", "Unknown BIOS vendor", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Probe, RefusalShowsItsMessageThenEndsAtOnce) {
    probeWrites("Phoenix Technologies");
    app.userClick(page<Form1>().Option1);
    clickOK();
    ASSERT_EQ(os.boxes.size(), 1u);
    EXPECT_EQ(os.boxes[0].prompt, kRefusal);
    EXPECT_EQ(os.boxes[0].title, "Bootcrest");
    // Buttons 0 is a plain OK box; the program ends at once, with no handover to the next page.
    EXPECT_EQ(os.boxes[0].buttons, 0);
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(page<Form1>().visible()) << "no handover after the refusal";
}

TEST_F(Probe, AStaleResultFileIsJudgedAndDeletedAtOnce) {
    // A result file that is already there is read before any wait, so the probe's later answer is
    // never used.
    os.writeFile(kResult, "Award (left from an earlier click)");
    os.onStart(kProbe, [this](const StartedProgram&) {
        os.afterChecks(3, [this] { os.writeFile(kResult, "Phoenix"); });
    });
    clickOK();
    EXPECT_FALSE(refused());
    EXPECT_TRUE(os.waits.empty());
    EXPECT_FALSE(os.FileExists(kResult));
}

TEST_F(Probe, AFailedDeleteIsPassedOverAndTheFileStays) {
    probeWrites("Award");
    // The delete fails, yet the judgement and the handover to Form2 go on, and the file stays.
    os.failDelete(kResult);
    app.userClick(page<Form1>().Option1);
    clickOK();
    EXPECT_FALSE(refused());
    EXPECT_TRUE(os.FileExists(kResult));
    EXPECT_TRUE(page<Form2>().visible());
}

TEST_F(Probe, AFailingFirstOpenFollowsTheGeneralFailureConvention) {
    probeWrites("Award");
    // The first open failing is reported as run-time error 70 and ends the program.
    os.failOpen(1);
    clickOK();
    ASSERT_EQ(os.boxes.size(), 1u);
    EXPECT_EQ(os.boxes[0].prompt, "Run-time error '70':\n\nPermission denied");
    EXPECT_TRUE(app.ended());
}

TEST_F(Probe, FailedReadsAndLaterOpensLeadBackToTheWait) {
    probeWrites("Award");
    // A failed read or a later failed open sends the page back to wait instead of raising an
    // error: two waits here, one after the failed read and one after the failed open.
    os.failRead(1);
    os.failOpen(2);
    os.failRead(3);
    clickOK();
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(os.waits.size(), 2u) << "a wait after the failed read and after the failed open";
}

TEST_F(Probe, AMissingCommandInterpreterFollowsTheGeneralFailureConvention) {
    // With no onStart reaction registered, the start fails as a missing file: error 53, then the
    // end.
    clickOK();  // no reaction and no c:\command.com here
    ASSERT_EQ(os.boxes.size(), 1u);
    EXPECT_EQ(os.boxes[0].prompt, "Run-time error '53':\n\nFile not found");
    EXPECT_TRUE(app.ended());
}

TEST_F(Probe, WithNoModeTheProbeRunsAndThePageStaysWithoutAMessage) {
    probeWrites("Award");
    // mark is the log's size before the click, so logSince shows only what the click caused.
    const size_t mark = rec.log.size();
    clickOK();
    EXPECT_EQ(os.started.size(), 1u);
    EXPECT_FALSE(os.FileExists(kResult));
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_TRUE(page<Form1>().visible());
    EXPECT_TRUE(logSince(mark).empty());
}

TEST_F(Probe, ModeOneHandsOverToTheNewBitmapPage) {
    probeWrites("Award");
    app.userClick(page<Form1>().Option1);
    const size_t mark = rec.log.size();
    clickOK();
    const auto log = logSince(mark);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Form1 hidden");
    EXPECT_EQ(log[1], "Form2 shown");
    // The label already holds the text that mode 1 writes, directly after the show.
    EXPECT_EQ(log[2], "Form2.Label7=Input new file name.") << "row 1 already reads as mode 1 writes it";
    EXPECT_EQ(log.back(), "Form2.Text1 focus");
    EXPECT_EQ(captions(page<Form2>())[3], "Create MS-DOS autoexec.bat");
    EXPECT_FALSE(page<Form6>().visible());
}

class PoolModes : public Probe, public ::testing::WithParamInterface<int> {
protected:
    // Parameter 2 selects Option2; any other value selects Option3.
    forms::Control& option() { return GetParam() == 2 ? page<Form1>().Option2 : page<Form1>().Option3; }
};

TEST_P(PoolModes, HandOverToTheLogoPoolPageAndSetTheListAfterTheStepRoutine) {
    probeWrites("Award");
    app.userClick(option());
    const size_t mark = rec.log.size();
    clickOK();
    const auto log = logSince(mark);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Form1 hidden");
    EXPECT_EQ(log[1], "Form6 shown");
    EXPECT_EQ(log[2], "Form6.Label5=Option " + std::to_string(GetParam()) + " is chosen.");
    EXPECT_EQ(log.back(), "Form6.File1 path=" + kInstall + "\\bmpdir");
    Form6& pool = page<Form6>();
    // Both pool files are listed, and nothing is selected yet.
    ASSERT_EQ(pool.File1.listCount(), 2);
    EXPECT_EQ(pool.File1.list(0), "logo1.bmp");
    EXPECT_EQ(pool.File1.listIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(ModesTwoAndThree, PoolModes, ::testing::Values(2, 3));

TEST_F(Probe, AFailingStepRoutineIsPassedOverAndTheListStillSet) {
    // Mode 2, back on the main page without a new mode click, with a selected entry that is no
    // picture: op2_step's preview load fails inside the trap.
    probeWrites("Award");
    app.userClick(page<Form1>().Option2);
    clickOK();
    Form6& pool = page<Form6>();
    // Selecting the file that is no picture makes the page show its own message, so the box count
    // is 1 from here on.
    app.userSelect(pool.File1, 1);  // notes.txt
    ASSERT_EQ(os.boxes.size(), 1u);  // the page's own message for a non-picture
    pool.hide();
    page<Form1>().show();
    // A new bitmap, so that the re-read list shows 3 entries.
    os.writeFile(kInstall + "\\BmpDir\\new.bmp", "BM new");
    probeWrites("Award");
    const size_t mark = rec.log.size();
    clickOK();
    EXPECT_EQ(os.boxes.size(), 1u) << "no message for the failed preview";
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(logSince(mark).back(), "Form6.File1 path=" + kInstall + "\\bmpdir");
    EXPECT_EQ(pool.File1.listCount(), 3) << "the list re-read the pool";
    // The selection made earlier is still on notes.txt after the re-read.
    EXPECT_EQ(pool.File1.list(pool.File1.listIndex()), "notes.txt") << "the selection survives";
}

TEST_F(Probe, ModeTwoComingBackPreviewsTheEntryStillSelected) {
    probeWrites("Award");
    app.userClick(page<Form1>().Option2);
    clickOK();
    Form6& pool = page<Form6>();
    app.userSelect(pool.File1, 0);
    // The preview is cleared, so the check below shows that coming back loads it again from the
    // selected entry.
    pool.Image1(0).setPicture({});
    pool.hide();
    page<Form1>().show();
    probeWrites("Award");
    clickOK();
    EXPECT_EQ(pool.Image1(0).picture().source, kInstall + "\\BMPDir\\logo1.bmp");
}

TEST_F(Probe, EveryClickRunsTheProbeAgain) {
    probeWrites("Award");
    clickOK();
    clickOK();
    // No result is cached: each click starts the probe again.
    EXPECT_EQ(os.started.size(), 2u);
}

}  // namespace
