// The edit page: its entry from the new-bitmap and logo-pool pages, the paint program behind "OK",
// "Update", and the ways on and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/wizard_fixture.h"

using namespace wizard;
using testing_support::StartedProgram;
using testing_support::WizardTest;

namespace {

using testing_support::kInstall;
// The pool directory as the program spells it: lower case, with a trailing backslash. The fixture
// writes the files under "\BmpDir" and the pages still find them, so name lookups in the scripted
// file system ignore case.
const std::string kPool = kInstall + "\\bmpdir\\";
// The quoted program path ends in a space, so paintCommandLine can append the quoted bitmap path
// directly.
const std::string kPaintProgram = "\"c:\\program files\\accessories\\mspaint.exe\" ";

// These are the step captions that the mode-1 routine writes on the edit page, compared in panel
// order through captions().
const std::vector<std::string> kModeOneRows = {"Option 1 is chosen.", "Input new file name.",
                                               "Invoke MSPaint and edit the .bmp", "Create MS-DOS autoexec.bat",
                                               "Shut down and reboot."};
// The mode-2 panel differs from mode 1 only in its first two rows.
const std::vector<std::string> kModeTwoRows = {"Option 2 is chosen.", "Select a .bmp file",
                                               "Invoke MSPaint and edit the .bmp", "Create MS-DOS autoexec.bat",
                                               "Shut down and reboot."};

// A bitmap file as far as its size: the file header, then an information header.
std::string bitmap(int width, int height) {
    // "BM" and twelve zero bytes make the 14-byte file header. Its size and offset fields stay
    // zero because only the dimensions are read back.
    std::string bytes = "BM" + std::string(12, '\0');
    // Each value is appended little-endian in four bytes: the information-header size 40, then the
    // width and the height. For example, 640 is 0x0280 and becomes 0x80 0x02 0x00 0x00, giving a
    // 26-byte file in all.
    for (std::uint32_t value : {40u, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)})
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

// For "abc.bmp" this yields the quoted program path, a space, then the quoted path made of the
// install directory, "\bmpdir\" and "abc.bmp". The OK tests compare started command lines against
// this exactly.
std::string paintCommandLine(const std::string& fileName) { return kPaintProgram + "\"" + kPool + fileName + "\""; }

// Every test starts on the main page, with a paint executable, two 640x464 bitmaps and a
// non-picture file in the pool.
class EditPage : public WizardTest {
protected:
    EditPage() {
        // A two-byte stub is enough because the tests only inspect the started-program record. The
        // failure case removes this file to make OK fail.
        os.writeFile("C:\\Program Files\\Accessories\\MSPAINT.EXE", "MZ");
        os.writeFile(kInstall + "\\BmpDir\\abc.bmp", bitmap(640, 464));
        os.writeFile(kInstall + "\\BmpDir\\My Logo.bmp", bitmap(640, 464));
        // This pool entry is not a picture, so entering the edit page with it fails while the
        // preview loads.
        os.writeFile(kInstall + "\\BmpDir\\notes.txt", "not a picture");
        openMainPage();
    }

    Form3& edit() { return page<Form3>(); }
    Form1& main() { return page<Form1>(); }

    // Mode 1 up to the edit page: the mode option, the new-bitmap name, then the handover that the
    // new-bitmap page's "Next >" makes.
    void enterInModeOne(const std::string& name) {
        // Option1 selects mode 1, which routes through the new-bitmap page where the name is
        // typed.
        app.userClick(main().Option1);
        // Only the bare name is typed; the edit page shows it with ".bmp" appended ("abc" becomes
        // "abc.bmp").
        app.userEdit(page<Form2>().Text1, name);
        // The handover runs as one dispatched event, so a run-time error from op1_step is shown
        // and ends the program as it would from a real handler. The failure cases rely on this.
        app.dispatch([this] {
            main().hide();
            edit().show();
            // The step routine runs after show(), which is why the panel, name and preview writes
            // follow the show in the log.
            edit().op1_step();
        });
    }

    // Mode 2 up to the edit page: the mode option, a click on the pool entry, then the handover
    // that the logo-pool page's "Next >" makes.
    void enterInModeTwo(const std::string& entry) {
        // Option2 selects mode 2, which routes through the logo-pool page.
        app.userClick(main().Option2);
        choosePoolEntry(entry);
        // This mirrors the mode-1 handover, but runs op2_step, which takes its file name from the
        // pool selection.
        app.dispatch([this] {
            main().hide();
            edit().show();
            edit().op2_step();
        });
    }

    void choosePoolEntry(const std::string& entry) { chooseBitmap(2, entry); }

    // While the edit page is shown, the instructions page's "Next" reopens the main page, where
    // another mode option is clicked.
    void chooseModeWhileShown(forms::Control& option) {
        // The instructions page's Next reopens the main page while the edit page stays shown. This
        // lets a test change the mode without passing through the edit page's own entry.
        app.userClick(page<Form8>().Command1);
        app.userClick(option);
        // An ASSERT inside a void helper only returns from the helper. The calling test continues
        // but is already marked failed.
        ASSERT_TRUE(edit().visible());
    }
};

// ---- entry ---------------------------------------------------------------------------------------

struct Entry {
    const char* name;
    int mode;
    // In mode 1 this holds the typed name without extension; in mode 2 it holds the full entry as
    // listed.
    std::string chosen;  // new-bitmap name (mode 1) or pool entry (mode 2)
    // This is the name expected in Label3 and appended to the pool path for the preview source.
    std::string fileName;
    const std::vector<std::string>* rows;
    // PrintTo makes gtest print the case name instead of the struct's bytes.
    friend void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }
};

class EditPageEntry : public EditPage, public ::testing::WithParamInterface<Entry> {};

TEST_P(EditPageEntry, WritesThePanelThenTheFileNameThenThePreview) {
    const Entry& e = GetParam();
    // The log position is taken before entry, so logSince sees only what the entry writes.
    const size_t mark = rec.log.size();
    if (e.mode == 1) enterInModeOne(e.chosen);
    else enterInModeTwo(e.chosen);

    EXPECT_EQ(captions(edit()), *e.rows);
    EXPECT_TRUE(edit().control("Label12").visible());
    EXPECT_TRUE(edit().control("Label13").visible());
    // Label3 shows just the name; the directory appears only in the preview's source.
    EXPECT_EQ(edit().Label3.caption(), e.fileName) << "the file name only";
    EXPECT_EQ(edit().Image1.picture().source, kPool + e.fileName);
    // The width 640 comes from the header that bitmap(640, 464) wrote, proving the file was really
    // read.
    EXPECT_EQ(edit().Image1.picture().width, 640);

    const auto log = logSince(mark);
    // This gives the index of the first matching entry, or log.size() when it is absent. An absent
    // panel or name therefore fails the ordering checks below.
    const auto at = [&](const std::string& entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    // Label13 is the last panel row, so its write marks the panel as finished.
    const auto panel = at("Form3.Label13=Shut down and reboot.");
    const auto name = at("Form3.Label3=" + e.fileName);
    const auto preview = at("Form3.Image1 changed");
    // This stops the test if the preview never changed; otherwise the order checks would compare
    // against log.size().
    ASSERT_LT(preview, static_cast<long>(log.size()));
    // The required order is panel, then file name, then preview.
    EXPECT_LT(panel, name);
    EXPECT_LT(name, preview);
    EXPECT_TRUE(os.boxes.empty());
}

// The mode-2 case uses an entry containing a blank, so the name must survive unquoted in Label3
// and in the picture path.
INSTANTIATE_TEST_SUITE_P(
    ModesOneAndTwo, EditPageEntry,
    ::testing::Values(Entry{"ModeOneNamesTheNewBitmap", 1, "abc", "abc.bmp", &kModeOneRows},
                      Entry{"ModeTwoNamesThePoolEntryBlanksAndAll", 2, "My Logo.bmp", "My Logo.bmp", &kModeTwoRows}),
    [](const auto& info) { return std::string(info.param.name); });

// op3_step rewrites rows one to four and hides the last two labels. Label13 keeps its mode-1
// caption, which is why "Shut down and reboot." appears twice among the captions.
TEST_F(EditPage, ModeThreeRoutineWritesItsOwnRowThreeAndLeavesNameAndPreview) {
    enterInModeOne("abc");
    const size_t mark = rec.log.size();
    app.dispatch([this] { edit().op3_step(); });
    // The exact log shows that the mode-3 routine writes neither Label3 nor Image1.
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form3.Label5=Option 3 is chosen.",
                                                        "Form3.Label7=Select a .bmp file.",
                                                        "Form3.Label9=Create MS-DOS autoexec.bat.",
                                                        "Form3.Label11=Shut down and reboot.", "Form3.Label12 invisible",
                                                        "Form3.Label13 invisible"}))
        << "each row written once, in the panel's order";
    EXPECT_EQ(captions(edit()), (std::vector<std::string>{"Option 3 is chosen.", "Select a .bmp file.",
                                                          "Create MS-DOS autoexec.bat.", "Shut down and reboot.",
                                                          "Shut down and reboot."}));
    EXPECT_FALSE(edit().control("Label12").visible());
    EXPECT_FALSE(edit().control("Label13").visible());
    EXPECT_EQ(edit().Label3.caption(), "abc.bmp");
    EXPECT_EQ(edit().Image1.picture().source, kPool + "abc.bmp");
}

// ---- "OK" and "Update" read the mode when clicked --------------------------------------------------

enum class ThenChosen { Nothing, ModeOne, ModeTwo, ModeThree };

struct ClickTime {
    const char* name;
    int entryMode;
    // Nothing means the mode chosen on entry is still in force when the button is clicked.
    ThenChosen then;  // the mode option clicked on the reopened main page while this page is shown
    std::string fileName;
    // An empty string means Update is expected to load the preview without a message box.
    std::string updateFailure;  // empty: the preview loads
    friend void PrintTo(const ClickTime& c, std::ostream* os) { *os << c.name; }
};

class EditPageAtClickTime : public EditPage, public ::testing::WithParamInterface<ClickTime> {
protected:
    // The entry mode and a later mode choice are combined, showing that OK and Update use the mode
    // current at click time rather than at entry.
    void arrange() {
        const ClickTime& c = GetParam();
        if (c.entryMode == 1) enterInModeOne("abc");
        else enterInModeTwo("My Logo.bmp");
        if (c.then == ThenChosen::ModeOne) chooseModeWhileShown(main().Option1);
        if (c.then == ThenChosen::ModeTwo) chooseModeWhileShown(main().Option2);
        if (c.then == ThenChosen::ModeThree) chooseModeWhileShown(main().Option3);
        // The flag must read "NO" before the click, so that "PASS" afterwards can only come from
        // OK.
        ASSERT_EQ(edit().Label14.caption(), "NO");
    }
};

TEST_P(EditPageAtClickTime, OkStartsThePaintProgramWithFocusOnTheBitmapAndSetsTheFlag) {
    arrange();
    app.userClick(edit().Command1);
    ASSERT_EQ(os.started.size(), 1u);
    // The file name is taken at click time. For example, after mode 1 is chosen while the page is
    // shown, the empty new-bitmap name gives ".bmp" and a command line ending in "bmpdir\.bmp" in
    // quotes.
    EXPECT_EQ(os.started[0].commandLine, paintCommandLine(GetParam().fileName));
    // The paint program must be started with normal focus, as the name says.
    EXPECT_EQ(os.started[0].windowStyle, platform::window_style::NormalFocus);
    EXPECT_EQ(edit().Label14.caption(), "PASS");
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_TRUE(edit().visible());
}

TEST_P(EditPageAtClickTime, UpdateLoadsTheBitmapOrFailsOnTheBareName) {
    arrange();
    // The caption is captured first to prove that Update never rewrites Label3, whether it
    // succeeds or fails.
    const std::string shownName = edit().Label3.caption();
    app.userClick(edit().Command5);
    if (GetParam().updateFailure.empty()) {
        EXPECT_EQ(edit().Image1.picture().source, kPool + GetParam().fileName);
        EXPECT_TRUE(os.boxes.empty());
        EXPECT_FALSE(app.ended());
    } else {
        ASSERT_EQ(os.boxes.size(), 1u);
        EXPECT_EQ(os.boxes[0].prompt, GetParam().updateFailure);
        EXPECT_TRUE(app.ended());
    }
    EXPECT_EQ(edit().Label3.caption(), shownName);
}

// Mode 1 chosen later gives the bare ".bmp", and loading it fails with error 53. Modes 2 and 3
// chosen later give an empty name, so the path is the pool directory itself and fails with error
// 75.
INSTANTIATE_TEST_SUITE_P(
    Modes, EditPageAtClickTime,
    ::testing::Values(
        ClickTime{"ModeOne", 1, ThenChosen::Nothing, "abc.bmp", ""},
        ClickTime{"ModeTwo", 2, ThenChosen::Nothing, "My Logo.bmp", ""},
        ClickTime{"ModeOneChosenWhileShownEmptiesTheName", 2, ThenChosen::ModeOne, ".bmp",
                  "Run-time error '53':\n\nFile not found"},
        ClickTime{"ModeTwoChosenWhileShownClearsTheSelection", 1, ThenChosen::ModeTwo, "",
                  "Run-time error '75':\n\nPath/File access error"},
        ClickTime{"ModeThreeChosenWhileShownNamesThePool", 1, ThenChosen::ModeThree, "",
                  "Run-time error '75':\n\nPath/File access error"}),
    [](const auto& info) { return std::string(info.param.name); });

// OK neither guards against a second start nor disables itself. Each click starts another program
// with its own task id.
TEST_F(EditPage, EachOkStartsOneMorePaintProgramAndTheFlagStays) {
    enterInModeOne("abc");
    app.userClick(edit().Command1);
    app.userClick(edit().Command1);
    ASSERT_EQ(os.started.size(), 2u);
    EXPECT_EQ(os.started[1].commandLine, os.started[0].commandLine);
    EXPECT_NE(os.started[1].taskId, os.started[0].taskId);
    EXPECT_EQ(edit().Label14.caption(), "PASS");
    EXPECT_TRUE(edit().Command1.enabled());
}

TEST_F(EditPage, ThePreviewFollowsTheEditedBitmapOnlyOnUpdate) {
    enterInModeOne("abc");
    // The start hook rewrites abc.bmp as 320x200, standing in for an edit made in the paint
    // program.
    os.onStart(paintCommandLine("abc.bmp"),
               [this](const StartedProgram&) { os.writeFile(kInstall + "\\BmpDir\\abc.bmp", bitmap(320, 200)); });
    app.userClick(edit().Command1);
    // Starting the program does not reload the preview; only Update does.
    EXPECT_EQ(edit().Image1.picture().width, 640) << "the paint program is not watched";
    app.userClick(edit().Command5);
    EXPECT_EQ(edit().Image1.picture().width, 320);
    EXPECT_EQ(edit().Image1.picture().height, 200);
    EXPECT_EQ(edit().Label3.caption(), "abc.bmp");
}

// ---- "Next >" ------------------------------------------------------------------------------------

class EditPageRefusedNext : public EditPage, public ::testing::WithParamInterface<std::string> {};

TEST_P(EditPageRefusedNext, ShowsItsMessageAndChangesNothing) {
    enterInModeOne("abc");
    // The flag is set directly, so Next is tested without going through OK.
    edit().Label14.setCaption(GetParam());
    const size_t mark = rec.log.size();
    app.userClick(edit().Command3);
    ASSERT_EQ(os.boxes.size(), 1u);
    EXPECT_EQ(os.boxes[0].prompt, "Edit not succeed!");
    EXPECT_EQ(os.boxes[0].buttons, forms::mb::OKOnly);
    EXPECT_EQ(os.boxes[0].title, "Bootcrest");
    // A refused Next leaves the page shown and writes nothing to any window.
    EXPECT_TRUE(logSince(mark).empty()) << "the page stays and nothing changes";
    EXPECT_EQ(edit().Label14.caption(), GetParam());
}

// Only the exact text "PASS" counts. Lower case, mixed case, a trailing space and an empty caption
// are all refused.
INSTANTIATE_TEST_SUITE_P(FlagsThatAreNotSet, EditPageRefusedNext, ::testing::Values("NO", "pass", "Pass", "PASS ", ""));

class EditPageNextByMode : public EditPage, public ::testing::WithParamInterface<int> {};

TEST_P(EditPageNextByMode, HidesThePageShowsTheStagingPageThenCallsItsRoutineForTheMode) {
    const int mode = GetParam();
    if (mode == 2) {
        enterInModeTwo("My Logo.bmp");
    } else {
        enterInModeOne("abc");
        // In mode 3 the mode is switched while the page is shown, then a pool entry is chosen for
        // the staging page to use.
        if (mode == 3) {
            chooseModeWhileShown(main().Option3);
            choosePoolEntry("abc.bmp");  // what the staging page will stage
        }
    }
    // OK comes first so that the flag reads "PASS" and Next is not refused.
    app.userClick(edit().Command1);
    const size_t mark = rec.log.size();
    app.userClick(edit().Command3);
    const auto log = logSince(mark);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Form3 hidden");
    EXPECT_EQ(log[1], "Form4 shown");
    // rfind with position 0 tests for a prefix: the third write must be one of the staging page's
    // labels.
    EXPECT_EQ(log[2].rfind("Form4.Label", 0), 0u) << "then the staging page's panel is written";
    // The staging page's mode-3 rows are its own text, different in punctuation from the edit
    // page's, and are compared character for character.
    const std::vector<std::string> modeThreeRows = {"Option 3 is chosen.", "Select a .bmp file.",
                                                    "Create MS-DOS autoexec.bat", "Shut down and reboot.",
                                                    "Shunt down and reboot"};
    // The array is indexed by mode minus one.
    const std::vector<std::string>* rows[] = {&kModeOneRows, &kModeTwoRows, &modeThreeRows};
    EXPECT_EQ(captions(page<Form4>()), *rows[mode - 1]);
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_FALSE(app.ended());
}

INSTANTIATE_TEST_SUITE_P(Modes, EditPageNextByMode, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });

TEST_F(EditPage, BackToThePoolAndForwardAgainRefreshesTheEntryAndMovesOnAtOnce) {
    // The page is first entered with abc.bmp, then OK is clicked.
    enterInModeTwo("abc.bmp");
    app.userClick(edit().Command1);
    // Going back to the pool page keeps the flag that OK set.
    app.userClick(edit().Command2);  // "< Previous"
    ASSERT_TRUE(page<Form6>().visible());
    choosePoolEntry("My Logo.bmp");
    // The forward handover is the logo-pool page's Next, with op2_step refreshing the name and
    // preview for the new entry.
    app.dispatch([this] {
        page<Form6>().hide();
        edit().show();
        edit().op2_step();
    });
    EXPECT_EQ(edit().Label3.caption(), "My Logo.bmp");
    EXPECT_EQ(edit().Image1.picture().source, kPool + "My Logo.bmp");

    app.userClick(edit().Command3);
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_TRUE(page<Form4>().visible());
    // Next succeeds on the flag set before the round trip, so only one paint program was ever
    // started.
    EXPECT_EQ(os.started.size(), 1u) << "no second OK was needed";
}

// ---- "< Previous" and "Main" -----------------------------------------------------------------------

struct Back {
    const char* name;
    // Any other value means the mode chosen on entry, here 1.
    int mode;  // 3: the mode-3 option clicked while this page is shown
    std::vector<std::string> log;
    friend void PrintTo(const Back& b, std::ostream* os) { *os << b.name; }
};

class EditPagePreviousWithoutStepRoutine : public EditPage, public ::testing::WithParamInterface<Back> {};

// Previous in mode 1 only hides this page and shows the new-bitmap page, with no step routine. In
// mode 3 it hides the page and shows nothing.
TEST_P(EditPagePreviousWithoutStepRoutine, HidesThePageAndShowsOnlyWhatTheModeNames) {
    enterInModeOne("abc");
    if (GetParam().mode == 3) chooseModeWhileShown(main().Option3);
    const size_t mark = rec.log.size();
    app.userClick(edit().Command2);
    // The whole log is compared, so any extra window change fails the test.
    EXPECT_EQ(logSince(mark), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EditPagePreviousWithoutStepRoutine,
    ::testing::Values(Back{"ModeOneShowsTheNewBitmapPage", 1, {"Form3 hidden", "Form2 shown"}},
                      Back{"ModeThreeShowsNoPage", 3, {"Form3 hidden"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the other modes, Previous in mode 2 also runs the pool page's mode-2 routine. That
// routine writes the panel first and reloads the pool preview.
TEST_F(EditPage, PreviousInModeTwoShowsThePoolPageThenRunsItsModeTwoRoutine) {
    enterInModeTwo("abc.bmp");
    const size_t mark = rec.log.size();
    app.userClick(edit().Command2);
    const auto log = logSince(mark);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Form3 hidden");
    EXPECT_EQ(log[1], "Form6 shown");
    EXPECT_EQ(log[2], "Form6.Label5=Option 2 is chosen.");
    EXPECT_NE(std::find(log.begin(), log.end(), "Form6.Image1(0) changed"), log.end()) << "its preview is reloaded";
    EXPECT_EQ(captions(page<Form6>()), kModeTwoRows);
}

TEST_F(EditPage, MainHidesThePageAndShowsTheMainPage) {
    enterInModeOne("abc");
    const size_t mark = rec.log.size();
    // Command4 is the "Main" button; it only swaps the two pages.
    app.userClick(edit().Command4);
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form3 hidden", "Form1 shown"}));
}

// ---- failures ------------------------------------------------------------------------------------

enum class Failing { EntryOnPoolEntryThatIsNoPicture, EntryOnMissingNewBitmap, OkWithoutPaintProgram };

struct Failure {
    const char* name;
    Failing what;
    std::string message;
    friend void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }
};

class EditPageFailures : public EditPage, public ::testing::WithParamInterface<Failure> {};

TEST_P(EditPageFailures, EndTheProgramAfterTheRuntimeErrorMessage) {
    // Each case leads to one failing load or start. The checks after the switch apply to all
    // three.
    switch (GetParam().what) {
        case Failing::EntryOnPoolEntryThatIsNoPicture: enterInModeTwo("notes.txt"); break;
        case Failing::EntryOnMissingNewBitmap: enterInModeOne("gone"); break;
        case Failing::OkWithoutPaintProgram:
            // The executable is removed before entry, so entry still succeeds and the failure
            // comes from OK.
            os.remove("C:\\Program Files\\Accessories\\MSPAINT.EXE");
            enterInModeOne("abc");
            app.userClick(edit().Command1);
            // The flag stays "NO" because the start failed before it was set.
            EXPECT_EQ(edit().Label14.caption(), "NO");
            break;
    }
    // back() is used because the error box is the last one shown.
    ASSERT_FALSE(os.boxes.empty());
    EXPECT_EQ(os.boxes.back().prompt, GetParam().message);
    EXPECT_TRUE(app.ended());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditPageFailures,
    ::testing::Values(Failure{"EntryOnPoolEntryThatIsNoPicture", Failing::EntryOnPoolEntryThatIsNoPicture,
                              "Run-time error '481':\n\nInvalid picture"},
                      Failure{"EntryOnMissingNewBitmap", Failing::EntryOnMissingNewBitmap,
                              "Run-time error '53':\n\nFile not found"},
                      Failure{"OkWithoutPaintProgram", Failing::OkWithoutPaintProgram,
                              "Run-time error '53':\n\nFile not found"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
