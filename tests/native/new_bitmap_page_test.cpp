// The new-bitmap page: the name box's key filter, "OK" (the template bitmap copied into the logo
// pool under the name, never over a file), "Next >", "< Previous" and "Main".
#include <gtest/gtest.h>

#include "support/wizard_fixture.h"

using namespace wizard;
using testing_support::StartedProgram;
using testing_support::WizardTest;

namespace {

using testing_support::kInstall;
// The pool the copied bitmaps land in, made empty by the fixture.
const std::string kPool = kInstall + "\\BmpDir";
// The template OK copies. Its bytes are compared with each new file to show that it was copied,
// not drawn afresh.
const std::string kTemplate = kInstall + "\\utility\\template.bmp";
const std::string kTemplateBytes = "BM template 640x464x4";

const std::string kNameMissing = "Please enter a file name.";
// Compared as they stand, including the line-break pair inside.
const std::string kCopyFailed = "File created fail!\n\rTry other file name!";
const std::string kNotCreated = "File not created yet!";

// The wizard in mode 1 on the new-bitmap page, entered through the main page's OK.
class NewBitmapPage : public WizardTest {
protected:
    // Builds the state every test here starts from: template present, pool empty, mode 1 chosen
    // and its page entered through OK.
    NewBitmapPage() {
        os.writeFile(kTemplate, kTemplateBytes);
        os.makeDirectory(kPool);
        probeReportsAward();
        openMainPage();
        app.userClick(page<Form1>().Option1);
        enterFromMainPage();
    }

    Form2& form() { return page<Form2>(); }
    void enterFromMainPage() { app.userClick(page<Form1>().Command1); }

    // A key typed into the name box; what the box would take (0: dropped).
    int press(int keyAscii) { return app.userKeyPress(form(), &form().Text1, keyAscii); }
    // Typing as the user does: the box takes each character that the filter lets through.
    void type(const std::string& keys) {
        // Each key goes through the filter first, and only a nonzero result is appended, so
        // dropped keys leave the box as it was.
        for (char key : keys)
            if (const int taken = press(static_cast<unsigned char>(key)))
                app.userEdit(form().Text1, form().Text1.text() + static_cast<char>(taken));
    }
    // Command4 is the page's OK button.
    void clickOK() { app.userClick(form().Command4); }

    // The one message box shown since the start of the test, as the page shows all of its boxes.
    void expectOnlyBox(const std::string& prompt) {
        ASSERT_EQ(os.boxes.size(), 1u);
        EXPECT_EQ(os.boxes[0].prompt, prompt);
        EXPECT_EQ(os.boxes[0].buttons, forms::mb::OKOnly);
        EXPECT_EQ(os.boxes[0].title, "Bootcrest");
    }
    // True only when the last entry since mark is the name box taking focus.
    bool focusedSince(size_t mark) const {
        const auto log = logSince(mark);
        return !log.empty() && log.back() == "Form2.Text1 focus";
    }
    // The state of a page with no bitmap created yet: box and OK enabled, no result text, flag NO.
    void expectOpen() {
        EXPECT_TRUE(form().Text1.enabled());
        EXPECT_TRUE(form().Command4.enabled());
        EXPECT_EQ(form().Label2.caption(), "");
        EXPECT_EQ(form().Label3.caption(), "NO");
    }
};

// ---- the key filter ----------------------------------------------------------------------------

struct Key {
    const char* name;
    std::string box;  // the name box's text before the key
    int keyAscii;
    // Whether the filter hands the key back unchanged. beeps is how many beeps that one key
    // causes.
    bool passes;
    int beeps;
    friend void PrintTo(const Key& k, std::ostream* os) { *os << k.name; }
};

class NameBoxKeyFilter : public NewBitmapPage, public ::testing::WithParamInterface<Key> {};

TEST_P(NameBoxKeyFilter, LetsThroughOnlyLettersDigitsAndBackspaceUpToEightCharacters) {
    const Key& k = GetParam();
    // setText puts the text in directly, so the filter is checked against a box of known length.
    form().Text1.setText(k.box);
    const int beepsBefore = os.beeps;
    // A passing key comes back as itself, a dropped one as 0.
    EXPECT_EQ(press(k.keyAscii), k.passes ? k.keyAscii : 0);
    EXPECT_EQ(os.beeps - beepsBefore, k.beeps);
    EXPECT_EQ(form().Text1.text(), k.box) << "the filter never edits the text itself";
    EXPECT_TRUE(os.boxes.empty());
}

// The full box holds eight characters. A hyphen on it fails both checks and beeps twice, while a
// letter or digit fails only the length check and beeps once. Backspace passes on any length.
INSTANTIATE_TEST_SUITE_P(
    Keys, NameBoxKeyFilter,
    ::testing::Values(Key{"DigitZero", "", '0', true, 0}, Key{"DigitNine", "ab", '9', true, 0},
                      Key{"LowerA", "", 'a', true, 0}, Key{"LowerZ", "ab", 'z', true, 0},
                      Key{"UpperA", "ab", 'A', true, 0}, Key{"UpperZ", "abcdefg", 'Z', true, 0},
                      Key{"SlashBelowTheDigits", "", '/', false, 1}, Key{"ColonAboveTheDigits", "", ':', false, 1},
                      Key{"AtBelowUpperCase", "", '@', false, 1}, Key{"BracketAboveUpperCase", "", '[', false, 1},
                      Key{"BacktickBelowLowerCase", "", '`', false, 1},
                      Key{"BraceAboveLowerCase", "", '{', false, 1}, Key{"Blank", "ab", ' ', false, 1},
                      Key{"HyphenOnThreeCharacters", "abc", '-', false, 1},
                      Key{"AccentedLetter", "abc", 0xE9, false, 1}, Key{"Enter", "abc", 13, false, 1},
                      Key{"Escape", "abc", 27, false, 1},
                      Key{"LetterOnAFullBox", "abcd1234", 'x', false, 1},
                      Key{"DigitOnAFullBox", "abcd1234", '5', false, 1},
                      Key{"HyphenOnAFullBox", "abcd1234", '-', false, 2},
                      Key{"BackspaceOnAnEmptyBox", "", 8, true, 0},
                      Key{"BackspaceOnThreeCharacters", "abc", 8, true, 0},
                      Key{"BackspaceOnAFullBox", "abcd1234", 8, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewBitmapPage, ATypedNameHoldsAtMostEightLettersAndDigits) {
    // Worked through: a and b pass and the hyphen beeps. Then C, 9, x, y, z and 1 fill the eight
    // places, and 2, 3, 4 and 5 each beep, leaving abC9xyz1 after five beeps.
    type("ab-C9xyz12345");
    EXPECT_EQ(form().Text1.text(), "abC9xyz1");
    EXPECT_EQ(os.beeps, 5) << "one for the hyphen, one for each of the four characters too many";
}

TEST_F(NewBitmapPage, EnterInTheNameBoxIsDroppedAndDoesNotPressOK) {
    type("LOGO1");
    // Enter (13) is dropped like any other key that is no letter or digit, so OK is never
    // triggered and nothing is created.
    EXPECT_EQ(press(13), 0);
    EXPECT_EQ(os.beeps, 1);
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_FALSE(os.FileExists(kPool + "\\LOGO1.bmp"));
    expectOpen();
}

// ---- text that arrives without a key press -------------------------------------------------------

struct Arriving {
    const char* name;
    std::string text;  // what arrives in the name box at once (a paste, a message from elsewhere)
    // The box's text after the change handler has filtered the arriving text.
    std::string kept;
    friend void PrintTo(const Arriving& a, std::ostream* os) { *os << a.name; }
};

class NameBoxArrivingText : public NewBitmapPage, public ::testing::WithParamInterface<Arriving> {};

TEST_P(NameBoxArrivingText, KeepsOnlyItsLettersAndDigitsAndAtMostEight) {
    const Arriving& a = GetParam();
    // userEdit replaces the whole text without key presses, so only the change handler's filtering
    // applies.
    app.userEdit(form().Text1, a.text);
    EXPECT_EQ(form().Text1.text(), a.kept);
    EXPECT_EQ(os.beeps, 0) << "only typed characters beep";
    EXPECT_TRUE(os.boxes.empty());
}

// TooLongAfterFiltering shows that filtering comes before truncation: ab-cd-ef-gh-ij loses its
// four hyphens to become abcdefghij and is then cut to abcdefgh.
INSTANTIATE_TEST_SUITE_P(
    Texts, NameBoxArrivingText,
    ::testing::Values(Arriving{"PathOutOfThePool", "..\\..\\x", "x"},
                      Arriving{"QuotesAndBlanks", "\"a b\" /c del", "abcdel"},
                      Arriving{"DriveAndExtension", "C:\\logo.bmp", "Clogobmp"},
                      Arriving{"TooLong", "abcdefghijk", "abcdefgh"},
                      Arriving{"TooLongAfterFiltering", "ab-cd-ef-gh-ij", "abcdefgh"},
                      Arriving{"AccentedAndControlCharacters", "caf\xE9\t\r\n1", "caf1"},
                      Arriving{"OneBlank", " ", ""}, Arriving{"Nothing", "", ""},
                      Arriving{"AlreadyAName", "LOGO1", "LOGO1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewBitmapPage, APastedPathStillMakesItsBitmapInsideThePool) {
    app.userEdit(form().Text1, "..\\..\\x");
    clickOK();
    EXPECT_EQ(os.fileContent(kPool + "\\x.bmp"), kTemplateBytes);
    EXPECT_EQ(os.ListFiles(kPool), std::vector<std::string>{"x.bmp"});
    // Nothing is written outside the pool, neither relative to the install directory nor at the
    // drive root.
    EXPECT_FALSE(os.fileContent(kInstall + "\\..\\x.bmp").has_value());
    EXPECT_FALSE(os.fileContent("C:\\x.bmp").has_value());
    EXPECT_EQ(form().Label2.caption(), "x.bmp is created!");
}

// ---- OK ----------------------------------------------------------------------------------------

class NewBitmapMissingName : public NewBitmapPage, public ::testing::WithParamInterface<std::string> {};

TEST_P(NewBitmapMissingName, IsAskedForAndNothingElseChanges) {
    app.userEdit(form().Text1, GetParam());
    const size_t mark = rec.log.size();
    clickOK();
    expectOnlyBox(kNameMissing);
    // The only logged change is the focus returning to the name box.
    EXPECT_EQ(logSince(mark), std::vector<std::string>{"Form2.Text1 focus"});
    EXPECT_TRUE(os.ListFiles(kPool).empty()) << "no file is created";
    EXPECT_EQ(form().Text1.text(), "");
    expectOpen();
}

// A single blank never stays in the box: it arrives and is filtered away.
INSTANTIATE_TEST_SUITE_P(EmptyOrOneBlank, NewBitmapMissingName, ::testing::Values("", " "),
                         [](const auto& info) { return info.param.empty() ? "Empty" : "SingleBlank"; });

class NewBitmapCopiedName : public NewBitmapPage, public ::testing::WithParamInterface<std::string> {};

TEST_P(NewBitmapCopiedName, BecomesANewBitmapInThePoolAndClosesThePage) {
    const std::string name = GetParam();
    app.userEdit(form().Text1, name);
    const size_t mark = rec.log.size();
    clickOK();
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_EQ(os.fileContent(kPool + "\\" + name + ".bmp"), kTemplateBytes);
    // The pool holds exactly one file, named with the case of the name as typed.
    EXPECT_EQ(os.ListFiles(kPool), std::vector<std::string>{name + ".bmp"}) << "kept as typed";
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form2.Label2=" + name + ".bmp is created!",
                                                        "Form2.Label3=PASS", "Form2.Command4 disabled",
                                                        "Form2.Text1 disabled"}))
        << "in this order, and the focus is not moved";
    EXPECT_EQ(form().Text1.text(), name);
}

// Names the three cases in the same order as the Values list below and is read through info.index,
// so the two lists must be kept in step.
const char* const kNameCases[] = {"UpperCase", "OneLetter", "MixedCaseEightCharacters"};

INSTANTIATE_TEST_SUITE_P(Names, NewBitmapCopiedName, ::testing::Values("LOGO1", "x", "MyLogo8"),
                         [](const auto& info) { return std::string(kNameCases[info.index]); });

TEST_F(NewBitmapPage, OKCopiesFromTheTemplateBitmapIntoTheLogoPoolOfTheInstallDirectory) {
    // appPath is changed after the page opened, so the copy reads the install directory at the
    // moment OK is clicked.
    os.appPath = "C:\\Tools";
    os.writeFile("C:\\Tools\\utility\\template.bmp", "BM the tools template");
    os.makeDirectory("C:\\Tools\\bmpdir");
    app.userEdit(form().Text1, "pic1");
    clickOK();
    // The pool directory was made as bmpdir yet is reached through BmpDir, because the fake
    // services compare paths regardless of case.
    EXPECT_EQ(os.fileContent("C:\\Tools\\BmpDir\\pic1.bmp"), "BM the tools template");
    // The fixture's pool stays empty, so the copy followed the changed install directory.
    EXPECT_TRUE(os.ListFiles(kPool).empty());
}

struct CopyFailure {
    const char* name;
    std::function<void(testing_support::FakeServices&)> arrange;
    friend void PrintTo(const CopyFailure& f, std::ostream* os) { *os << f.name; }
};

class NewBitmapFailedCopy : public NewBitmapPage, public ::testing::WithParamInterface<CopyFailure> {};

TEST_P(NewBitmapFailedCopy, EmptiesAndFocusesTheNameBoxAndKeepsThePageOpen) {
    GetParam().arrange(os);
    // The NoLogoPool case removes the pool, so the listing is taken only while it still exists.
    const auto poolBefore = os.directoryExists(kPool) ? os.ListFiles(kPool) : std::vector<std::string>{};
    app.userEdit(form().Text1, "LOGO1");
    const size_t mark = rec.log.size();
    clickOK();
    expectOnlyBox(kCopyFailed);
    // The box is emptied before it takes focus, in this order.
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form2.Text1=", "Form2.Text1 focus"}));
    expectOpen();
    if (os.directoryExists(kPool)) {
        EXPECT_EQ(os.ListFiles(kPool), poolBefore);
    }
}

// A file with the same name in other case counts as taken, so the copy is refused rather than made
// over it.
INSTANTIATE_TEST_SUITE_P(
    Causes, NewBitmapFailedCopy,
    ::testing::Values(
        CopyFailure{"NameAlreadyInThePool", [](auto& fs) { fs.writeFile(kPool + "\\LOGO1.bmp", "BM mine"); }},
        CopyFailure{"NameInThePoolInOtherCase", [](auto& fs) { fs.writeFile(kPool + "\\logo1.BMP", "BM mine"); }},
        CopyFailure{"NoTemplateBitmap", [](auto& fs) { fs.remove(kTemplate); }},
        CopyFailure{"NoLogoPool", [](auto& fs) { fs.remove(kPool); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewBitmapPage, AnExistingBitmapIsNeverOverwritten) {
    os.writeFile(kPool + "\\logo1.BMP", "BM somebody's logo");
    app.userEdit(form().Text1, "LOGO1");
    clickOK();
    // The failed OK kept the existing file and also emptied the box, so typing LOGO2 starts
    // afresh.
    EXPECT_EQ(os.fileContent(kPool + "\\logo1.BMP"), "BM somebody's logo");
    type("LOGO2");
    clickOK();
    EXPECT_EQ(os.fileContent(kPool + "\\LOGO2.bmp"), kTemplateBytes) << "another name then goes through";
    EXPECT_EQ(form().Label3.caption(), "PASS");
}

// ---- Next >, < Previous, Main --------------------------------------------------------------------

TEST_F(NewBitmapPage, NextBeforeASuccessfulOKIsRefusedAndFocusesTheNameBox) {
    const size_t mark = rec.log.size();
    // Command2 is this page's Next button.
    app.userClick(form().Command2);
    expectOnlyBox(kNotCreated);
    EXPECT_EQ(logSince(mark), std::vector<std::string>{"Form2.Text1 focus"});
    EXPECT_TRUE(form().visible());
}

TEST(NewBitmapPageAlone, TheStoredFlagPassDoesNotLetNextMoveOn) {
    testing_support::FakeServices os;
    // Services are installed before the App is built, and the inner block destroys the App before
    // they are cleared.
    platform::setServices(&os);
    {
        forms::App app(os, "Bootcrest");
        Form2& page = forms::the<Form2>();
        // A freshly loaded page holds the stored caption pass in lower case. Next still shows the
        // not-created message, and Form3 is never loaded.
        ASSERT_EQ(page.Label3.caption(), "pass");
        page.show();
        app.userClick(page.Command2);
        ASSERT_EQ(os.boxes.size(), 1u);
        EXPECT_EQ(os.boxes[0].prompt, kNotCreated);
        EXPECT_TRUE(page.visible());
        EXPECT_FALSE(app.isLoaded<Form3>());
    }
    platform::setServices(nullptr);
}

TEST_F(NewBitmapPage, NextAfterASuccessfulOKHandsOverToTheEditPage) {
    type("LOGO1");
    clickOK();
    const size_t mark = rec.log.size();
    app.userClick(form().Command2);
    const auto log = logSince(mark);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "Form2 hidden");
    EXPECT_EQ(log[1], "Form3 shown");
    EXPECT_EQ(log[2], "Form3.Label7=Input new file name.")
        << "then the edit page's mode-1 step routine (row 1 already reads as mode 1 writes it)";
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_FALSE(app.ended());
}

class NewBitmapBackToMainPage : public NewBitmapPage, public ::testing::WithParamInterface<const char*> {};

TEST_P(NewBitmapBackToMainPage, HidesThisPageAndShowsTheMainPageChangingNothingElse) {
    type("LOGO1");
    const size_t mark = rec.log.size();
    app.userClick(form().control(GetParam()));
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form2 hidden", "Form1 shown"}));
    EXPECT_EQ(form().Text1.text(), "LOGO1");
    // Option1 stays chosen, so going back changes no mode.
    EXPECT_EQ(page<Form1>().Option1.value(), 1);
}

// Command1 is < Previous and Command3 is Main, and both must hand back to the main page the same
// way.
INSTANTIATE_TEST_SUITE_P(PreviousAndMain, NewBitmapBackToMainPage, ::testing::Values("Command1", "Command3"));

// ---- the page across the wizard ------------------------------------------------------------------

TEST_F(NewBitmapPage, ADonePageEnteredAgainStaysDoneAndNextMovesOnAtOnce) {
    type("LOGO1");
    clickOK();
    app.userClick(form().Command3);  // "Main"
    const size_t mark = rec.log.size();
    enterFromMainPage();
    EXPECT_TRUE(form().visible());
    EXPECT_FALSE(focusedSince(mark)) << "op1_step leaves the focus where it is";
    // The done state survives re-entry: box and OK stay disabled, the name and the result text are
    // kept, and Next moves on at once.
    EXPECT_FALSE(form().Text1.enabled());
    EXPECT_FALSE(form().Command4.enabled());
    EXPECT_EQ(form().Text1.text(), "LOGO1");
    EXPECT_EQ(form().Label2.caption(), "LOGO1.bmp is created!");
    app.userClick(form().Command2);
    EXPECT_TRUE(page<Form3>().visible());
    EXPECT_TRUE(os.boxes.empty());
}

TEST_F(NewBitmapPage, TheModeOneOptionReopensThePageForASecondBitmapKeepingTheFirst) {
    type("LOGO1");
    clickOK();
    app.userClick(form().Command3);  // "Main"
    app.userClick(page<Form1>().Option2);  // a click on the option already chosen changes nothing
    // Choosing mode 1 again resets this page, as the main-page tests show, while the file already
    // created stays in the pool.
    app.userClick(page<Form1>().Option1);
    enterFromMainPage();
    EXPECT_EQ(form().Text1.text(), "");
    expectOpen();
    type("LOGO2");
    clickOK();
    // Both bitmaps are in the pool, so the reset removed no file.
    EXPECT_EQ(os.ListFiles(kPool), (std::vector<std::string>{"LOGO1.bmp", "LOGO2.bmp"}));
    EXPECT_EQ(form().Label2.caption(), "LOGO2.bmp is created!");
    EXPECT_EQ(form().Label3.caption(), "PASS");
}

TEST_F(NewBitmapPage, AnotherModeChosenBesideADonePageMakesNextRefuseWithoutMovingTheFocus) {
    type("LOGO1");
    clickOK();
    app.userClick(page<Form8>().Command1);  // the instructions page's "Next" shows the main page again
    ASSERT_TRUE(page<Form1>().visible());
    app.userClick(page<Form1>().Option2);
    EXPECT_FALSE(form().Text1.enabled()) << "the page stays done";
    const size_t mark = rec.log.size();
    app.userClick(form().Command2);
    expectOnlyBox(kNotCreated);
    // An empty log means neither a hand-over nor a focus change, unlike the refusal in mode 1
    // before any OK.
    EXPECT_TRUE(logSince(mark).empty());
    EXPECT_TRUE(form().visible());
}

}  // namespace
