// The logo-pool page: a selection in the list (stage flag, preview, the message for a file that is
// no picture), "Next >" by wizard mode, "< Previous", "Main", and coming back to the page.
#include <gtest/gtest.h>

#include "support/wizard_fixture.h"

using namespace wizard;
using testing_support::StartedProgram;
using testing_support::WizardTest;

namespace {

using testing_support::kInstall;
// The logo pool this page lists. Every expected preview source below is built from this directory
// and a file name as it is listed.
const std::string kPool = kInstall + "\\BmpDir";
// The picture source Image1(0) holds before any selection has been previewed, as the first
// parameterised test checks.
const std::string kPlaceholder = "res:placeholder.bmp";

// Both prompts are compared character for character with what the page shows, so a wording change
// must be made here too.
const std::string kInvalid = "Invalid .bmp file. Choose others in the list.";
const std::string kNotSelected = "BMP file not selected yet!";

// The wizard on the logo-pool page, entered through the main page's OK in mode 2 or 3.
class LogoPoolPage : public WizardTest {
protected:
    // The three files are written before the main page opens. notes.txt is the one entry that
    // cannot be loaded as a picture, and the list shows the files as logo1.bmp, Logo2.bmp and
    // notes.txt, at indexes 0 to 2.
    LogoPoolPage() {
        os.writeFile(kPool + "\\logo1.bmp", "BM logo one");
        os.writeFile(kPool + "\\Logo2.bmp", "BM logo two");
        os.writeFile(kPool + "\\notes.txt", "not a picture");
        probeReportsAward();
        openMainPage();
    }

    Form6& pool() { return page<Form6>(); }
    forms::Control& option(int mode) { return modeOption(mode); }
    // The mode option must be clicked before OK. An option click clears the pool selection and its
    // flag (see the main-page tests), so every entry through here starts with nothing selected.
    void enter(int mode) {
        app.userClick(option(mode));
        enterFromMainPage();
    }
    void enterFromMainPage() { app.userClick(page<Form1>().Command1); }
    // Looks the entry up by its listed text so tests do not hard-code indexes. If the entry is
    // missing, FAIL() returns only from this helper, and the calling test goes on with a fatal
    // failure recorded.
    void select(const std::string& entry) {
        for (int i = 0; i < pool().File1.listCount(); ++i)
            if (pool().File1.list(i) == entry) return app.userSelect(pool().File1, i);
        FAIL() << entry << " is not listed";
    }
    // The list reports -1 when nothing is selected, which this maps to the empty string.
    std::string selected() {
        const int index = pool().File1.listIndex();
        return index == -1 ? "" : pool().File1.list(index);
    }
    // Only the picture's source is read, so tests compare the path that was loaded rather than the
    // picture's contents.
    std::string preview() { return pool().Image1(0).picture().source; }
    void next() { app.userClick(pool().Command3); }

    // A wrong count leaves only this helper through ASSERT_EQ. The box must be the only one since
    // boxes were last cleared, OK-only, and titled with the program's own title.
    void expectOnlyBox(const std::string& prompt) {
        ASSERT_EQ(os.boxes.size(), 1u);
        EXPECT_EQ(os.boxes[0].prompt, prompt);
        EXPECT_EQ(os.boxes[0].buttons, forms::mb::OKOnly);
        EXPECT_EQ(os.boxes[0].title, "Bootcrest");
    }
};

// Parameterised by wizard mode and instantiated with 2 and 3 at the end of the file.
class LogoPoolEachMode : public LogoPoolPage, public ::testing::WithParamInterface<int> {};

// ---- a selection in the list ----------------------------------------------------------------------

TEST_P(LogoPoolEachMode, ListsEveryFileOfThePoolAndPreviewsASelectedBitmapAfterSettingTheFlag) {
    enter(GetParam());
    // There are three entries although only two are bitmaps, because the list applies no picture
    // filter.
    EXPECT_EQ(pool().File1.listCount(), 3);
    EXPECT_EQ(pool().File1.list(2), "notes.txt") << "files that are no bitmaps are listed like any other";
    EXPECT_EQ(preview(), kPlaceholder);
    const size_t mark = rec.log.size();
    select("Logo2.bmp");
    // The order matters: the index change is logged first, then the flag is written, and only then
    // is the preview loaded.
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form6.File1 index=1", "Form6.Label2=PASS",
                                                        "Form6.Image1(0) changed"}));
    EXPECT_EQ(preview(), kInstall + "\\BmpDir\\Logo2.bmp") << "from the install directory's BmpDir";
    EXPECT_TRUE(os.boxes.empty());
}

struct Unloadable {
    const char* name;
    const char* before;  // the entry selected first, or "" for none
    const char* entry;   // the entry that cannot be loaded
    std::function<void(testing_support::FakeServices&)> spoil;
    friend void PrintTo(const Unloadable& u, std::ostream* os) { *os << u.name; }
};

class LogoPoolUnloadableEntry : public LogoPoolPage, public ::testing::WithParamInterface<Unloadable> {};

TEST_P(LogoPoolUnloadableEntry, GivesTheMessageKeepsThePreviewAndStaysSelectedWithTheFlagSet) {
    const Unloadable& u = GetParam();
    enter(2);
    // An empty before string means no prior selection, so the first case checks the message on a
    // page that never previewed anything.
    if (*u.before) select(u.before);
    const std::string previewBefore = preview();
    // Spoiling happens after the optional earlier selection, so a file deleted since it was listed
    // is still offered by the list.
    u.spoil(os);
    // Drops any box from entering or from the earlier selection, so expectOnlyBox sees only the
    // failed load's message.
    os.boxes.clear();
    select(u.entry);
    expectOnlyBox(kInvalid);
    EXPECT_EQ(preview(), previewBefore);
    EXPECT_EQ(selected(), u.entry);
    // In TextFileFirst nothing was selected before, so PASS comes from the failing selection
    // itself. The flag is written before the load is tried, as the log order in the first test
    // shows.
    EXPECT_EQ(pool().Label2.caption(), "PASS");
    EXPECT_FALSE(app.ended());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LogoPoolUnloadableEntry,
    ::testing::Values(Unloadable{"TextFileFirst", "", "notes.txt", [](auto&) {}},
                      Unloadable{"TextFileAfterABitmap", "logo1.bmp", "notes.txt", [](auto&) {}},
                      Unloadable{"FileDeletedSinceListed", "logo1.bmp", "Logo2.bmp",
                                 [](auto& fs) { fs.remove(kPool + "\\Logo2.bmp"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogoPoolPage, ASelectionNotificationWithoutAnEntryChangesNothing) {
    enter(2);
    select("logo1.bmp");
    app.userClick(pool().Command4);  // "Main"
    size_t mark = rec.log.size();
    // Option3 on the main page resets the pool page, which is still loaded but hidden after
    // "Main".
    app.userClick(page<Form1>().Option3);  // clears the selection
    std::vector<std::string> onThisPage;
    // Only the pool page's entries are kept, because an option click also loads and resets the
    // other work pages.
    for (const std::string& entry : logSince(mark))
        if (entry.rfind("Form6.", 0) == 0) onThisPage.push_back(entry);
    EXPECT_EQ(onThisPage, (std::vector<std::string>{"Form6.Label2=NO", "Form6.File1 index=-1"}))
        << "the reset's own notification neither sets the flag nor loads a preview";

    mark = rec.log.size();
    // A second notification with index -1 records nothing. It leaves the flag at NO and the
    // earlier preview in place.
    app.userSelect(pool().File1, -1);
    EXPECT_TRUE(logSince(mark).empty());
    EXPECT_EQ(pool().Label2.caption(), "NO");
    EXPECT_EQ(preview(), kInstall + "\\BmpDir\\logo1.bmp");
    EXPECT_TRUE(os.boxes.empty());
}

// ---- Next > ---------------------------------------------------------------------------------------

TEST_P(LogoPoolEachMode, NextRightAfterTheModeClickIsRefused) {
    enter(GetParam());
    const size_t mark = rec.log.size();
    next();
    expectOnlyBox(kNotSelected);
    // An empty log means the refused click neither hides this page nor shows another.
    EXPECT_TRUE(logSince(mark).empty());
    EXPECT_TRUE(pool().visible());
}

TEST_F(LogoPoolPage, TheStoredFlagPassDoesNotLetNextMoveOn) {
    // Option2 loads the pool page hidden. Closing it then unloads it, so the next pool() reference
    // builds a fresh page with its stored caption.
    app.userClick(page<Form1>().Option2);
    app.userClose(pool());  // the next reference loads the page afresh
    // The stored caption is pass in lower case, unlike the PASS a selection writes, and Next still
    // refuses it.
    ASSERT_EQ(pool().Label2.caption(), "pass");
    enterFromMainPage();
    next();
    expectOnlyBox(kNotSelected);
    EXPECT_TRUE(pool().visible());
}

// The page on its own, with the program's services and an application title of `title`.
class LogoPoolPageAlone : public ::testing::Test {
protected:
    // os is a member, so it is constructed before this body runs and its address is valid here.
    // The destructor clears the services so no later test sees a destroyed object.
    LogoPoolPageAlone() { platform::setServices(&os); }
    ~LogoPoolPageAlone() override { platform::setServices(nullptr); }
    testing_support::FakeServices os;
};

TEST_F(LogoPoolPageAlone, AFreshPageListsTheCurrentDirectoryUntilItsDirectoryIsSet) {
    os.currentDirectory = "C:\\Work";
    os.writeFile("C:\\Work\\b.bmp", "BM b");
    os.writeFile("C:\\Work\\a.txt", "a");
    os.writeFile(kPool + "\\logo1.bmp", "BM logo one");
    forms::App app(os, "Bootcrest");
    forms::Control& list = forms::the<Form6>().File1;
    // Before setPath the list shows the current directory, sorted by name, with nothing selected.
    EXPECT_EQ(list.path(), "C:\\Work");
    ASSERT_EQ(list.listCount(), 2);
    EXPECT_EQ(list.list(0), "a.txt");
    EXPECT_EQ(list.list(1), "b.bmp");
    EXPECT_EQ(list.listIndex(), -1);
    // The directory is given in lower case and still lists the file written under BmpDir, so the
    // fake services resolve paths regardless of case.
    app.dispatch([&] { list.setPath(kInstall + "\\bmpdir"); });
    ASSERT_EQ(list.listCount(), 1);
    EXPECT_EQ(list.list(0), "logo1.bmp");
}

TEST_F(LogoPoolPageAlone, BothMessagesNameTheirTitleThemselves) {
    os.writeFile(kPool + "\\notes.txt", "not a picture");
    forms::App app(os, "An application title of another name");
    Form6& pool = forms::the<Form6>();
    app.dispatch([&] { pool.show(); });
    // A fresh page has nothing selected, so this Next yields the not-selected message first.
    // Selecting index 0, the only file notes.txt, then yields the invalid-picture message.
    app.userClick(pool.Command3);  // "Next >" on a fresh page
    app.dispatch([&] { pool.File1.setPath(kInstall + "\\bmpdir"); });
    app.userSelect(pool.File1, 0);
    ASSERT_EQ(os.boxes.size(), 2u);
    EXPECT_EQ(os.boxes[0].prompt, kNotSelected);
    EXPECT_EQ(os.boxes[1].prompt, kInvalid);
    // Both boxes carry the program's own title although the App was built with another one.
    for (const auto& box : os.boxes) EXPECT_EQ(box.title, "Bootcrest") << box.prompt;
}

// Pairs a mode with the page its Next shows and the first caption change that page's step routine
// logs.
struct Forward {
    int mode;
    const char* page;
    const char* firstCaption;  // the first caption the target's step routine changes
    friend void PrintTo(const Forward& f, std::ostream* os) { *os << "mode " << f.mode; }
};

class LogoPoolNextWithTheFlag : public LogoPoolPage, public ::testing::WithParamInterface<Forward> {};

TEST_P(LogoPoolNextWithTheFlag, HandsOverByModeCallingTheTargetsStepRoutine) {
    const Forward& f = GetParam();
    enter(f.mode);
    select("logo1.bmp");
    const size_t mark = rec.log.size();
    next();
    const auto log = logSince(mark);
    // Guards the indexing below: at least the hide, the show and the first caption must have been
    // logged.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Form6 hidden");
    // The target page must be shown straight after this page hides, before its step routine writes
    // anything.
    EXPECT_EQ(log[1], std::string(f.page) + " shown");
    EXPECT_EQ(log[2], f.firstCaption);
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_FALSE(app.ended());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LogoPoolNextWithTheFlag,
    ::testing::Values(Forward{2, "Form3", "Form3.Label5=Option 2 is chosen."},
                      Forward{3, "Form4", "Form4.Label5=Option 3 is chosen."}),
    [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(LogoPoolPage, NextWithTheFlagSetButModeOneChosenDoesNothing) {
    enter(2);
    app.userClick(page<Form8>().Command1);  // the instructions page's "Next" shows the main page beside this one
    // Choosing mode 1 resets the still-loaded pool page's flag to NO, and reselecting sets PASS
    // again.
    app.userClick(page<Form1>().Option1);
    ASSERT_EQ(pool().Label2.caption(), "NO");
    select("logo1.bmp");
    ASSERT_EQ(pool().Label2.caption(), "PASS");
    const size_t mark = rec.log.size();
    next();
    // With mode 1 chosen, Next with the flag set neither hands over nor shows a box.
    EXPECT_TRUE(logSince(mark).empty());
    EXPECT_TRUE(os.boxes.empty());
}

// A selection that could not be previewed keeps the flag: "Next >" moves on with it, and the
// next page, whose preview has no error trap, ends the program with the general failure message.
struct Unusable {
    const char* name;
    int mode;
    const char* entry;
    std::function<void(testing_support::FakeServices&)> spoil;  // after the selection
    // The exact text expected in the single box the next page shows before the program ends.
    const char* failure;
    friend void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }
};

class LogoPoolNextWithAnUnusableEntry : public LogoPoolPage, public ::testing::WithParamInterface<Unusable> {};

TEST_P(LogoPoolNextWithAnUnusableEntry, MovesOnAndTheNextPageEndsTheProgram) {
    const Unusable& u = GetParam();
    enter(u.mode);
    select(u.entry);
    u.spoil(os);
    // Clears boxes so that only the next page's failure message is counted.
    os.boxes.clear();
    next();
    // The page hides before the next page's preview fails, which is why the program ends after the
    // hand-over.
    EXPECT_FALSE(pool().visible()) << "the page hands over";
    expectOnlyBox(u.failure);
    EXPECT_TRUE(app.ended());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LogoPoolNextWithAnUnusableEntry,
    ::testing::Values(
        Unusable{"ModeTwoTextFile", 2, "notes.txt", [](auto&) {}, "Run-time error '481':\n\nInvalid picture"},
        Unusable{"ModeThreeTextFile", 3, "notes.txt", [](auto&) {}, "Run-time error '481':\n\nInvalid picture"},
        Unusable{"ModeTwoBitmapDeletedSince", 2, "Logo2.bmp", [](auto& fs) { fs.remove(kPool + "\\Logo2.bmp"); },
                 "Run-time error '53':\n\nFile not found"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- < Previous, Main, coming back ------------------------------------------------------------------

class LogoPoolBackToMainPage : public LogoPoolPage, public ::testing::WithParamInterface<const char*> {};

TEST_P(LogoPoolBackToMainPage, HidesThisPageAndShowsTheMainPageKeepingEverything) {
    enter(3);
    select("logo1.bmp");
    const size_t mark = rec.log.size();
    // Command2 and Command4 are looked up by name, and both parameters must behave the same.
    app.userClick(pool().control(GetParam()));
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form6 hidden", "Form1 shown"}));
    EXPECT_EQ(selected(), "logo1.bmp");
    EXPECT_EQ(pool().Label2.caption(), "PASS");
    EXPECT_EQ(preview(), kInstall + "\\BmpDir\\logo1.bmp");
}

INSTANTIATE_TEST_SUITE_P(PreviousAndMain, LogoPoolBackToMainPage, ::testing::Values("Command2", "Command4"));

TEST_F(LogoPoolPage, BackThroughTheMainPagesOKInModeTwoTheSelectionIsPreviewedAgain) {
    enter(2);
    select("Logo2.bmp");
    // Clearing the preview shows that re-entry loads the picture again rather than keeping the old
    // one.
    pool().Image1(0).setPicture({});
    app.userClick(pool().Command4);  // "Main"
    enterFromMainPage();
    EXPECT_TRUE(pool().visible());
    EXPECT_EQ(selected(), "Logo2.bmp");
    EXPECT_EQ(pool().Label2.caption(), "PASS");
    // The re-entry path spells the directory BMPDir, so this expected source differs in case from
    // the one a list selection produces.
    EXPECT_EQ(preview(), kInstall + "\\BMPDir\\Logo2.bmp");
    EXPECT_TRUE(os.boxes.empty());
}

TEST_F(LogoPoolPage, BackThroughTheMainPagesOKADamagedSelectionIsPassedOverSilently) {
    enter(2);
    select("Logo2.bmp");
    app.userClick(pool().Command4);  // "Main"
    // The file is written while the page is hidden, so the picture already shown stays and only
    // re-entry meets the damaged file.
    os.writeFile(kPool + "\\Logo2.bmp", "damaged");
    enterFromMainPage();
    EXPECT_TRUE(pool().visible());
    EXPECT_EQ(selected(), "Logo2.bmp");
    EXPECT_EQ(preview(), kInstall + "\\BmpDir\\Logo2.bmp") << "the picture shown before stays";
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_FALSE(app.ended());
}

// The edit page's "< Previous" in mode 2 calls op2_step with no error trap: a selection damaged
// meanwhile (in the paint program) ends the program with the general failure message.
TEST_F(LogoPoolPage, BackFromTheEditPageWithTheSelectionDamagedEndsTheProgram) {
    enter(2);
    select("Logo2.bmp");
    next();
    ASSERT_TRUE(page<Form3>().visible());
    // The file is replaced while the edit page is shown, after the selection was previewed without
    // trouble.
    os.writeFile(kPool + "\\Logo2.bmp", "saved in another format");
    os.boxes.clear();
    app.userClick(page<Form3>().Command2);  // "< Previous"
    EXPECT_TRUE(pool().visible());
    // The page's second caption already holds the step routine's text, although the load then
    // ended the program.
    EXPECT_EQ(captions(pool())[1], "Select a .bmp file") << "the captions are written before the load";
    expectOnlyBox("Run-time error '481':\n\nInvalid picture");
    EXPECT_TRUE(app.ended());
}

// Runs each LogoPoolEachMode test once for mode 2 and once for mode 3, named Mode2 and Mode3.
INSTANTIATE_TEST_SUITE_P(ModesTwoAndThree, LogoPoolEachMode, ::testing::Values(2, 3),
                         [](const auto& info) { return "Mode" + std::to_string(info.param); });

}  // namespace
