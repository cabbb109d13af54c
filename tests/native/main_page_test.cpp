// The main page: its mode options, "<<", and closing.
#include <gtest/gtest.h>

#include "resources/page_frame.h"
#include "support/wizard_fixture.h"

using namespace wizard;
using testing_support::WizardTest;

namespace {

// The five row captions the main page holds before any option is clicked, compared in row order
// with captions(main()).
const std::vector<std::string> kStored = {"Option 1 is chosen.", "Input new file name ",
                                          "Invoke MSPaint and create the .bmp", "Create MS-DOS autoexec.bat.",
                                          "Shunt down and reboot"};

class MainPage : public WizardTest {
protected:
    MainPage() { openMainPage(); }
    Form1& main() { return page<Form1>(); }
};

TEST_F(MainPage, ShowsTheStoredCaptionsUntilTheFirstOptionClick) {
    EXPECT_EQ(captions(main()), kStored);
    EXPECT_TRUE(main().control("Label12").visible());
    EXPECT_TRUE(main().control("Label13").visible());
    // The three option values sum to 0, so no mode is chosen on a fresh main page.
    EXPECT_EQ(main().Option1.value() + main().Option2.value() + main().Option3.value(), 0);
    EXPECT_FALSE(app.isLoaded<Form2>()) << "no work page is loaded before a mode is chosen";
}

TEST_F(MainPage, ModeThreeHidesRowFiveKeepingItsCaptionAndModeOneShowsItAgain) {
    app.userClick(main().Option3);
    // Mode 3 rewrites rows 1 to 4 but leaves row 5 with its stored caption, while Label12 and
    // Label13 are hidden.
    EXPECT_EQ(captions(main()), (std::vector<std::string>{"Option 3 is chosen.", "Select a .bmp file.",
                                                          "Create MS-DOS autoexec.bat", "Shut down and reboot.",
                                                          "Shunt down and reboot"}));
    EXPECT_FALSE(main().control("Label12").visible());
    EXPECT_FALSE(main().control("Label13").visible());
    app.userClick(main().Option1);
    // Mode 1 writes its own text into Label13 and shows both labels again.
    EXPECT_EQ(main().control("Label13").caption(), "Shut down and reboot.");
    EXPECT_TRUE(main().control("Label12").visible());
    EXPECT_TRUE(main().control("Label13").visible());
}

TEST_F(MainPage, AnOptionClickClearsTheFiveFlagsInOrderLoadingThePagesHidden) {
    const size_t mark = rec.log.size();
    app.userClick(main().Option2);
    std::vector<std::string> flagsAndLoads;
    for (const std::string& entry : logSince(mark))
        if (entry.rfind("load ", 0) == 0 || entry.find("=NO") != std::string::npos) flagsAndLoads.push_back(entry);
    EXPECT_EQ(flagsAndLoads, (std::vector<std::string>{"load Form2", "Form2.Label3=NO", "load Form3", "Form3.Label14=NO",
                                                       "load Form4", "Form4.Label3=NO", "load Form5", "Form5.Label3=NO",
                                                       "load Form6", "Form6.Label2=NO"}));
    // Every loaded page apart from the main and instructions pages stays hidden after the option
    // click.
    for (forms::Form* f : app.loadedForms())
        if (f->name() != "Form1" && f->name() != "Form8") EXPECT_FALSE(f->visible()) << f->name();
}

TEST_F(MainPage, ModeOneReopensTheNewBitmapPageInputsInOrder) {
    app.userClick(main().Option1);
    Form2& newBitmap = page<Form2>();
    newBitmap.Text1.setText("LOGO1");
    // These lines put the page into the state a successful OK leaves.
    newBitmap.Text1.setEnabled(false);
    newBitmap.Command4.setEnabled(false);
    newBitmap.Label2.setCaption("LOGO1.bmp is created!");
    newBitmap.Label3.setCaption("PASS");
    app.userClick(main().Option2);
    EXPECT_EQ(newBitmap.Text1.text(), "LOGO1") << "modes 2 and 3 keep the name box";
    EXPECT_FALSE(newBitmap.Text1.enabled());

    const size_t mark = rec.log.size();
    app.userClick(main().Option1);
    const auto log = logSince(mark);
    const std::vector<std::string> reset = {"Form2.Command4 enabled", "Form2.Text1 enabled", "Form2.Text1=",
                                            "Form2.Label2="};
    ASSERT_GE(log.size(), reset.size());
    // Compares the reset with the last four log entries. The ASSERT_GE above keeps log.end() minus
    // four from reaching before the start.
    EXPECT_TRUE(std::equal(reset.begin(), reset.end(), log.end() - static_cast<long>(reset.size())));
    EXPECT_EQ(newBitmap.Label3.caption(), "NO");
}

TEST_F(MainPage, ModesTwoAndThreeClearThePoolSelectionWhoseClickChangesNothing) {
    os.writeFile(os.appPath + "\\BmpDir\\a.bmp", "BM-a");
    os.writeFile(os.appPath + "\\BmpDir\\b.bmp", "BM-b");
    for (forms::Control* option : {&main().Option2, &main().Option3}) {
        Form6& pool = page<Form6>();
        pool.File1.setPath(os.appPath + "\\bmpdir");
        // Index 1 is b.bmp. It is selected and previewed, with the flag set to PASS, before each
        // option click.
        app.userSelect(pool.File1, 1);
        ASSERT_EQ(pool.Label2.caption(), "PASS");
        const forms::Picture preview = pool.Image1(0).picture();
        app.userClick(main().Option1);  // leaves the selection
        EXPECT_EQ(pool.File1.listIndex(), 1);
        app.userClick(*option);
        EXPECT_EQ(pool.File1.listIndex(), -1);
        EXPECT_EQ(pool.Label2.caption(), "NO");
        EXPECT_EQ(pool.Image1(0).picture().source, preview.source) << "the preview is left as it was";
        EXPECT_TRUE(os.boxes.empty());
    }
}

TEST_F(MainPage, BackThenNextShowsTheMainPageAsItWasLeft) {
    app.userClick(main().Option3);
    const auto before = captions(main());
    page<Form4>().Label3.setCaption("PASS");
    app.userClick(main().Command2);  // "<<"
    EXPECT_FALSE(main().visible());
    EXPECT_TRUE(page<Form8>().visible());
    // The instructions page's Next shows the main page again without resetting anything on it.
    app.userClick(page<Form8>().Command1);
    EXPECT_TRUE(main().visible());
    EXPECT_EQ(main().Option3.value(), 1);
    EXPECT_EQ(captions(main()), before);
    EXPECT_EQ(page<Form4>().Label3.caption(), "PASS") << "no stage flag changes";
}

TEST_F(MainPage, AClickOnADescriptionSelectsNoMode) {
    // Label1 is a description. Clicking it leaves every option unset and the stored captions in
    // place.
    app.userClick(main().control("Label1"));
    EXPECT_EQ(main().Option1.value(), 0);
    EXPECT_EQ(captions(main()), kStored);
}

class ClosingAPage : public MainPage, public ::testing::WithParamInterface<std::string> {};

TEST_P(ClosingAPage, EndsTheProgram) {
    // Mode 1 loads the work pages, so the loop below can find each named page among the loaded
    // forms.
    app.userClick(main().Option1);
    forms::Form* target = nullptr;
    for (forms::Form* f : app.loadedForms())
        if (f->name() == GetParam()) target = f;
    ASSERT_NE(target, nullptr);
    // Each of these pages ends the program when closed. The pool page is left out because closing
    // it only unloads it, as the next test shows.
    app.userClose(*target);
    EXPECT_TRUE(app.ended());
}

INSTANTIATE_TEST_SUITE_P(MainAndWorkPages, ClosingAPage,
                         ::testing::Values("Form1", "Form2", "Form3", "Form4", "Form5", "Form8"));

TEST_F(MainPage, ClosingTheLogoPoolPageUnloadsOnlyIt) {
    app.userClick(main().Option2);
    page<Form6>().Label2.setCaption("PASS");
    app.userClose(page<Form6>());
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(page<Form6>().Label2.caption(), "pass") << "the next reference loads it afresh";
}

}  // namespace
