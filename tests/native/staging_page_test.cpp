// The staging page: its entry by wizard mode (panel, current step, preview), "< Previous",
// "Next >", closing it, and the progress window.
#include <gtest/gtest.h>

#include "support/wizard_fixture.h"
#include "wizard/form7.h"

using namespace wizard;
using testing_support::WizardTest;

namespace {

using testing_support::kInstall;

// A bitmap file as far as its size: the file header, then an information header.
std::string bitmap(int width, int height) {
    // "BM" plus 12 zero bytes makes the 14-byte file header. The information header's size (40),
    // width and height follow.
    std::string bytes = "BM" + std::string(12, '\0');
    // Each value is appended as four bytes, low byte first. For example, 640 (0x280) gives 0x80,
    // 0x02, 0, 0.
    for (std::uint32_t value : {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    // The result is only 26 bytes with no pixel data. That is enough for the preview to read the
    // size, as the width check in the preview-path test shows.
    return bytes;
}

class StagingPage : public WizardTest {
protected:
    // The three pool bitmaps are written before the main page opens. zeta.bmp is half the size of
    // the other two, so a wrong preview would show in its dimensions.
    StagingPage() {
        os.writeFile(kInstall + "\\BmpDir\\abc.bmp", bitmap(640, 464));
        os.writeFile(kInstall + "\\BmpDir\\pic1.bmp", bitmap(640, 464));
        os.writeFile(kInstall + "\\BmpDir\\zeta.bmp", bitmap(320, 232));
        openMainPage();
    }

    Form1& main() { return page<Form1>(); }
    Form4& staging() { return page<Form4>(); }

    // Shorthand for the fixture's mode-option lookup, so calls read `option(mode)`.
    forms::Control& option(int mode) { return modeOption(mode); }

    // The mode option, then the chosen bitmap.
    void choose(int mode, const std::string& bitmapName) {
        // The mode is clicked before the bitmap is chosen, because the mode click also clears the
        // pool selection, as the empty-preview tests show.
        app.userClick(option(mode));
        chooseBitmap(mode, bitmapName);
    }

    // The handover that the edit page's or the logo-pool page's "Next >" makes.
    void enter(int mode) {
        // Mirrors the handover: the page is shown first, then the mode's step routine runs. A mode
        // outside 1 to 3 only shows the page.
        app.dispatch([this, mode] {
            staging().show();
            if (mode == 1) staging().op1_step();
            if (mode == 2) staging().op2_step();
            if (mode == 3) staging().op3_step();
        });
    }

    // The path of the picture in the preview box. It is empty when no picture is loaded.
    std::string preview() { return staging().Image1.picture().source; }
    int border(const char* label) { return staging().control(label).borderStyle(); }
    // The indexed form reaches elements of a control array, such as Label4(0).
    int border(const char* label, int index) { return staging().control(label, index).borderStyle(); }
};

const auto& kRows = testing_support::kModeCaptions;

TEST_F(StagingPage, IsLoadedWithRowFourMarkedAndBothMarkerElementsShown) {
    // The checks describe the page as loaded: row four (Label10) bordered, both circles at their
    // design tops, OK enabled, "Next >" and Command4 hidden, and no preview.
    app.userClick(main().Option1);  // loads the page, hidden
    EXPECT_FALSE(staging().visible());
    EXPECT_EQ(border("Label10"), 1);
    EXPECT_EQ(border("Label8"), 0);
    EXPECT_TRUE(staging().Shape1(0).visible());
    EXPECT_TRUE(staging().Shape1(1).visible());
    EXPECT_EQ(staging().Shape1(0).top(), 3120);
    EXPECT_EQ(staging().Shape1(1).top(), 2280);
    EXPECT_TRUE(staging().Command1.enabled());
    EXPECT_FALSE(staging().Command3.visible());
    EXPECT_FALSE(staging().Command4.visible());
    EXPECT_TRUE(preview().empty());
}

// ---- entering the page ------------------------------------------------------------------------

struct Entry {
    int mode;
    const char* bitmap;       // the new-bitmap name (mode 1) or the pool entry
    const char* previewFile;  // what the preview box then shows
    // The printer shows only the mode, so gtest output names each case briefly.
    friend void PrintTo(const Entry& e, std::ostream* os) { *os << "mode " << e.mode; }
};

class EnteringTheStagingPage : public StagingPage, public ::testing::WithParamInterface<Entry> {};

// Entry always sets the panel captions for the mode. Mode 3 hides row five's labels, borders row
// three (Label8) instead of row four, and shows the upper circle rather than the lower one.
TEST_P(EnteringTheStagingPage, MarksTheStagingRowAndPreviewsTheChosenBitmap) {
    const Entry& e = GetParam();
    choose(e.mode, e.bitmap);
    enter(e.mode);
    const bool modeThree = e.mode == 3;
    EXPECT_EQ(captions(staging()), kRows[e.mode - 1]);
    EXPECT_EQ(staging().control("Label12").visible(), !modeThree);
    EXPECT_EQ(staging().control("Label13").visible(), !modeThree);
    EXPECT_EQ(staging().Shape1(0).visible(), !modeThree) << "the circle level with row 4";
    EXPECT_EQ(staging().Shape1(1).visible(), modeThree) << "the circle level with row 3";
    EXPECT_EQ(border("Label10"), modeThree ? 0 : 1);
    EXPECT_EQ(border("Label8"), modeThree ? 1 : 0);
    EXPECT_EQ(border("Label4", 0) + border("Label6") + border("Label12"), 0) << "rows 1, 2 and 5 never";
    // The files were written under "BmpDir", but the preview path reads "BMPDir", and the
    // preview-path test shows the picture still loads from that path.
    EXPECT_EQ(preview(), kInstall + "\\BMPDir\\" + e.previewFile);
    EXPECT_FALSE(app.ended());
}

// In mode 1 the chosen entry is a bare name ("pic1") and the preview adds ".bmp". Pool entries in
// modes 2 and 3 already carry the extension.
INSTANTIATE_TEST_SUITE_P(Modes, EnteringTheStagingPage,
                         ::testing::Values(Entry{1, "pic1", "pic1.bmp"}, Entry{2, "zeta.bmp", "zeta.bmp"},
                                           Entry{3, "abc.bmp", "abc.bmp"}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(StagingPage, EnteredAgainInAnotherModeShowsOnlyWhatThatModeMarks) {
    // Mode 3 is entered first and mode 1 afterwards, so the checks show that mode 1's step routine
    // restores row five, Label13's caption, the lower circle and row four's border.
    choose(3, "abc.bmp");
    enter(3);
    choose(1, "pic1");
    enter(1);
    EXPECT_EQ(captions(staging()), kRows[0]);
    EXPECT_TRUE(staging().control("Label12").visible());
    EXPECT_EQ(staging().control("Label13").caption(), "Shut down and reboot.");
    EXPECT_TRUE(staging().Shape1(0).visible());
    EXPECT_FALSE(staging().Shape1(1).visible());
    EXPECT_EQ(border("Label10"), 1);
    EXPECT_EQ(border("Label8"), 0);
    EXPECT_EQ(preview(), kInstall + "\\BMPDir\\pic1.bmp");
}

TEST_F(StagingPage, ThePreviewPathIsTheInstallDirectoryTheBMPDirPartAndTheName) {
    // With another install directory, the preview path is that directory plus "\BMPDir\" plus the
    // name: "C:\Tools" + "\BMPDir\" + "pic1.bmp".
    os.appPath = "C:\\Tools";
    os.writeFile("C:\\Tools\\BmpDir\\pic1.bmp", bitmap(640, 464));
    choose(1, "pic1");
    enter(1);
    EXPECT_EQ(preview(), "C:\\Tools\\BMPDir\\pic1.bmp");
    EXPECT_EQ(staging().Image1.picture().width, 640);
}

TEST_F(StagingPage, WithNoPoolEntrySelectedThePreviewIsEmptiedAndNothingFails) {
    choose(2, "zeta.bmp");
    enter(2);
    ASSERT_FALSE(preview().empty());
    // Option3 clears the pool selection, so the mode 3 step routine finds no entry and clears the
    // preview without an error box.
    app.userClick(main().Option3);  // clears the pool selection
    enter(3);
    EXPECT_TRUE(preview().empty()) << "no earlier bitmap is left standing as the chosen one";
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_FALSE(app.ended());
}

struct UnloadablePreview {
    const char* name;
    int mode;
    // An empty `file` writes nothing, which gives the missing-file case.
    std::string file;      // written into the pool under `entry` unless empty
    std::string entry;     // the pool entry or the new-bitmap name
    std::string message;
    friend void PrintTo(const UnloadablePreview& u, std::ostream* os) { *os << u.name; }
};

class AnUnloadablePreview : public StagingPage, public ::testing::WithParamInterface<UnloadablePreview> {};

TEST_P(AnUnloadablePreview, EndsTheProgramAfterThePanelMarkerAndBorderAreSet) {
    const UnloadablePreview& u = GetParam();
    // With no file the load ends in run-time error 53. A file holding plain text ends in error
    // 481.
    if (!u.file.empty()) os.writeFile(kInstall + "\\BmpDir\\" + u.entry, u.file);
    choose(u.mode, u.entry);
    const size_t boxesBefore = os.boxes.size();
    // The box count is taken before entry, so the assertion counts only the box raised by the
    // failed preview.
    enter(u.mode);
    ASSERT_EQ(os.boxes.size(), boxesBefore + 1);
    EXPECT_EQ(os.boxes.back().prompt, u.message);
    EXPECT_TRUE(app.ended());
    // The captions, circle and border are still set as for a normal entry, which shows that the
    // preview is loaded after them.
    EXPECT_EQ(captions(staging()), kRows[u.mode - 1]);
    EXPECT_EQ(staging().Shape1(1).visible(), u.mode == 3);
    EXPECT_EQ(border("Label8"), u.mode == 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnUnloadablePreview,
    ::testing::Values(
        UnloadablePreview{"ModeThreeEntryThatIsNoPicture", 3, "plain text", "notes.txt",
                          "Run-time error '481':\n\nInvalid picture"},
        UnloadablePreview{"ModeOneNameWithoutAFile", 1, "", "nofile", "Run-time error '53':\n\nFile not found"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- "< Previous" -------------------------------------------------------------------------------

struct Back {
    int mode;
    // The page that "< Previous" should show for this mode.
    const char* target;
    friend void PrintTo(const Back& b, std::ostream* os) { *os << "mode " << b.mode; }
};

class GoingBackFromStaging : public StagingPage, public ::testing::WithParamInterface<Back> {};

TEST_P(GoingBackFromStaging, ShowsThePreviousPageAsItWasLeftWithoutAStepRoutine) {
    const Back& b = GetParam();
    choose(b.mode, b.mode == 1 ? "pic1" : "abc.bmp");
    enter(b.mode);
    const size_t mark = rec.log.size();
    app.userClick(staging().Command2);
    // The log after the click holds exactly the hide and the show, so the target page runs no step
    // routine. Modes 1 and 2 go back to Form3 and mode 3 to Form6.
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form4 hidden", std::string(b.target) + " shown"}))
        << "nothing on the target page is refreshed";
}

INSTANTIATE_TEST_SUITE_P(Modes, GoingBackFromStaging,
                         ::testing::Values(Back{1, "Form3"}, Back{2, "Form3"}, Back{3, "Form6"}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// ---- "Next >" -----------------------------------------------------------------------------------

class NextWithoutTheFlag : public StagingPage, public ::testing::WithParamInterface<std::string> {};

TEST_P(NextWithoutTheFlag, RefusesWithItsMessageAndChangesNothing) {
    choose(1, "pic1");
    enter(1);
    // Any caption other than exactly "PASS" is refused: lower case, mixed case, a trailing blank,
    // other text and the empty string.
    staging().Label3.setCaption(GetParam());
    const size_t mark = rec.log.size();
    app.dispatch([this] { staging().Command3_Click(); });
    ASSERT_EQ(os.boxes.size(), 1u);
    EXPECT_EQ(os.boxes[0].prompt, "Floppy not created yet!");
    EXPECT_EQ(os.boxes[0].buttons, 0);
    EXPECT_EQ(os.boxes[0].title, "Bootcrest");
    // The refusal shows only the box, with buttons 0 and the product title. It logs no page change
    // and makes no reboot request.
    EXPECT_TRUE(logSince(mark).empty());
    EXPECT_TRUE(os.rebootRequests.empty());
}

INSTANTIATE_TEST_SUITE_P(Flags, NextWithoutTheFlag, ::testing::Values("pass", "NO", "Pass", "PASS ", ""),
                         [](const auto& info) {
                             // gtest needs non-empty names of letters and digits, so the empty
                             // caption is named "Empty" and the others use their index.
                             return info.param.empty() ? std::string("Empty") : "Caption" + std::to_string(info.index);
                         });

class NextWithTheFlag : public StagingPage, public ::testing::WithParamInterface<int> {};

TEST_P(NextWithTheFlag, HandsOverToTheRebootPageWhoseStepRoutineOfTheModeAsksForTheReboot) {
    const int mode = GetParam();
    choose(mode, mode == 1 ? "pic1" : "abc.bmp");
    enter(mode);
    // Set after entry, because entry leaves the flag as it was.
    staging().Label3.setCaption("PASS");
    const size_t mark = rec.log.size();
    app.dispatch([this] { staging().Command3_Click(); });
    const auto log = logSince(mark);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Form4 hidden");
    EXPECT_EQ(log[1], "Form5 shown");
    // `rfind(prefix, 0) == 0` is a prefix test: the first event after the show must be a Form5
    // label write.
    EXPECT_EQ(log[2].rfind("Form5.Label", 0), 0u) << "then the step routine writes its panel: " << log[2];
    EXPECT_EQ(captions(page<Form5>()), kRows[mode - 1]);
    EXPECT_EQ(os.rebootRequests, std::vector<unsigned>{2u});
    EXPECT_TRUE(os.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, NextWithTheFlag, ::testing::Values(1, 2, 3));

// ---- closing ------------------------------------------------------------------------------------

TEST_F(StagingPage, ClosingThePageEndsTheProgramWithoutAnyOtherUnloadHandler) {
    choose(1, "pic1");
    enter(1);
    const size_t mark = rec.log.size();
    // A close request from the window ends the program, and no "unload " event appears in the log
    // after it.
    app.userClose(staging());
    EXPECT_TRUE(app.ended());
    for (const std::string& entry : logSince(mark)) EXPECT_NE(entry.rfind("unload ", 0), 0u) << entry;
}

TEST_F(StagingPage, TheProgressWindowIsAnEmptyBarAndClosingItUnloadsOnlyIt) {
    // The progress window is loaded on first use. Its bar runs from 0 to 100, starts at 0, and the
    // window has neither minimise nor maximise button.
    Form7& progress = page<Form7>();
    EXPECT_EQ(progress.caption(), "Progress");
    EXPECT_EQ(progress.ProgressBar1.kind(), forms::Kind::ProgressBar);
    EXPECT_EQ(progress.ProgressBar1.value(), 0);
    EXPECT_EQ(progress.ProgressBar1.def().min, 0);
    EXPECT_EQ(progress.ProgressBar1.def().max, 100);
    EXPECT_FALSE(progress.def().minButton || progress.def().maxButton);
    progress.show();
    // Closing the progress window unloads only that window: the program keeps running.
    app.userClose(progress);
    EXPECT_FALSE(app.ended());
    EXPECT_FALSE(app.isLoaded<Form7>());
}

}  // namespace
