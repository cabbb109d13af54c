// The step panel that the wizard pages share, their step routines and the stage flags.
#include <gtest/gtest.h>

#include "support/wizard_fixture.h"
#include "wizard/step_panel.h"

using namespace wizard;
using testing_support::WizardTest;

namespace {

// One row of the parameter table: a mode, the captions rows 1 to 5 must carry after that mode's
// routine, and whether row five's labels show. PrintTo makes gtest name a failing parameter by its
// mode alone.
struct ModeCaptions {
    int mode;
    std::vector<std::string> rows;  // rows 1 to 5 after the mode's routine on a fresh page
    bool rowFiveVisible;
    friend void PrintTo(const ModeCaptions& m, std::ostream* os) { *os << "mode " << m.mode; }
};

// Modes 1 and 2 show row five and mode 3 hides it. The captions come from the support table,
// indexed by mode minus one.
const ModeCaptions kTable[] = {
    {1, testing_support::kModeCaptions[0], true},
    {2, testing_support::kModeCaptions[1], true},
    {3, testing_support::kModeCaptions[2], false},
};

class StepRoutines : public WizardTest {
protected:
    // Every test of this fixture starts after openInstructionsPage has run through the app's
    // dispatch.
    StepRoutines() { app.dispatch([] { openInstructionsPage(); }); }

    // Runs a page's step routine for `mode` on a visible page.
    template <class Page>
    void step(int mode) {
        // A mode other than 1, 2 or 3 runs no routine and only shows the page.
        Page& p = page<Page>();
        p.show();
        if (mode == 1) p.op1_step();
        if (mode == 2) p.op2_step();
        if (mode == 3) p.op3_step();
    }
    template <class Page>
    void expectPanel(const ModeCaptions& m) {
        Page& p = page<Page>();
        // A mismatch names the page and the mode, because the same rows are checked on three
        // pages.
        EXPECT_EQ(captions(p), m.rows) << p.name() << " mode " << m.mode;
        // Row five is two labels, and both must follow rowFiveVisible together.
        EXPECT_EQ(p.control("Label12").visible(), m.rowFiveVisible) << p.name();
        EXPECT_EQ(p.control("Label13").visible(), m.rowFiveVisible) << p.name();
    }
};

// The fixture is parameterized over kTable, so each mode runs the whole check on a fresh fixture.
class EveryWorkPage : public StepRoutines, public ::testing::WithParamInterface<ModeCaptions> {};

// The edit and staging pages also preview the chosen bitmap on entry; their own tests cover
// their panels (the edit page's mode-3 row 3 deviates).
TEST_P(EveryWorkPage, WritesTheCaptionTableForTheModeOfItsRoutine) {
    const ModeCaptions& m = GetParam();
    // The comma operator runs each page's routine and then checks that same page, before the next
    // page's routine writes its own panel.
    step<Form2>(m.mode), expectPanel<Form2>(m);
    step<Form5>(m.mode), expectPanel<Form5>(m);
    step<Form6>(m.mode), expectPanel<Form6>(m);
}

// The suffixes come out as Mode1, Mode2 and Mode3.
INSTANTIATE_TEST_SUITE_P(Modes, EveryWorkPage, ::testing::ValuesIn(kTable),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(StepRoutines, WritingTheRowsFollowsTheirOrderAndRowFiveLast) {
    page<Form6>().show();
    // The log mark is taken after show(), so logSince holds only the routine's writes. These are
    // labels 5, 7, 9, 11 and 13, in that order, with row five last.
    const size_t mark = rec.log.size();
    page<Form6>().op2_step();
    EXPECT_EQ(logSince(mark), (std::vector<std::string>{"Form6.Label5=Option 2 is chosen.", "Form6.Label7=Select a .bmp file",
                                                        "Form6.Label9=Invoke MSPaint and edit the .bmp",
                                                        "Form6.Label11=Create MS-DOS autoexec.bat",
                                                        "Form6.Label13=Shut down and reboot."}));
}

// Mode 3 hides row five's caption but leaves the text mode 1 wrote. A later mode 2 only has to
// make it visible again.
TEST_F(StepRoutines, ModeThreeAfterModeOneKeepsRowFivesCaptionHidden) {
    step<Form5>(1);
    step<Form5>(3);
    EXPECT_EQ(page<Form5>().control("Label13").caption(), "Shut down and reboot.");
    EXPECT_FALSE(page<Form5>().control("Label13").visible());
    step<Form5>(2);
    EXPECT_TRUE(page<Form5>().control("Label13").visible());
}

// With the box enabled, focusing Text1 is the routine's last logged action. Once it is disabled,
// the same routine must log no focus at all.
TEST_F(StepRoutines, TheNewBitmapPagesNameBoxTakesTheFocusOnlyWhenEnabled) {
    size_t mark = rec.log.size();
    step<Form2>(1);
    auto log = logSince(mark);
    EXPECT_EQ(log.back(), "Form2.Text1 focus");
    page<Form2>().Text1.setEnabled(false);
    mark = rec.log.size();
    page<Form2>().op1_step();
    log = logSince(mark);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Form2.Text1 focus"), 0);
}

TEST_F(StepRoutines, NoStepRoutineMovesTheCurrentStepBorderOrMarkerOfTheFixedPages) {
    // Bitmaps for the routines that preview: the new-bitmap name and a pool selection.
    os.writeFile(testing_support::kInstall + "\\BmpDir\\abc.bmp", "BM abc");
    page<Form2>().Text1.setText("abc");
    page<Form6>().File1.setPath(testing_support::kInstall + "\\bmpdir");
    page<Form6>().File1.setListIndex(0);

    struct Current {
        const char* page;
        const char* borderedLabel;
        int markerTop;
    };
    // Exactly one of the four step labels may carry border style 1; Label4 index 0 and the Shape1
    // marker must also stay as stored.
    auto expectCurrent = [](forms::Form& p, const Current& c, const std::string& after) {
        for (const char* label : {"Label6", "Label8", "Label10", "Label12"})
            EXPECT_EQ(p.control(label).borderStyle(), std::string(label) == c.borderedLabel ? 1 : 0)
                << c.page << " " << label << after;
        EXPECT_EQ(p.control("Label4", 0).borderStyle(), 0) << c.page << after;
        EXPECT_EQ(p.control("Shape1").top(), c.markerTop) << c.page << after;
    };
    // The stored state is checked before show(), then again after each of the three routines in
    // turn on the same page.
    auto checkEveryRoutine = [&](auto& p, const Current& c) {
        expectCurrent(p, c, " as stored");
        p.show();
        p.op1_step(), expectCurrent(p, c, " after op1_step");
        p.op2_step(), expectCurrent(p, c, " after op2_step");
        p.op3_step(), expectCurrent(p, c, " after op3_step");
    };
    // The new-bitmap and logo-pool pages mark step one (Label6, marker top 1920), while the edit
    // page marks Label8 at 2280.
    checkEveryRoutine(page<Form2>(), {"new-bitmap page", "Label6", 1920});
    checkEveryRoutine(page<Form3>(), {"edit page", "Label8", 2280});
    checkEveryRoutine(page<Form6>(), {"logo-pool page", "Label6", 1920});
    // The edit page's picture path carries the "bmpdir" spelling given to Form6's file list, not
    // the BmpDir spelling the file was written with.
    EXPECT_EQ(page<Form3>().Image1.picture().source, testing_support::kInstall + "\\bmpdir\\abc.bmp")
        << "the routines ran through to their previews";
}

TEST(StageFlag, CountsOnlyTheExactCaptionPass) {
    testing_support::ScriptedEnvironment env;
    forms::App app(env, "Bootcrest");
    forms::Control& flag = forms::the<Form2>().Label3;
    EXPECT_EQ(flag.caption(), "pass");
    // Only the exact upper-case "PASS" sets the flag. The stored "pass", mixed case, a trailing
    // blank, "NO" and empty all leave it unset.
    const std::pair<const char*, bool> cases[] = {{"pass", false}, {"Pass", false}, {"PASS ", false},
                                                  {"NO", false},   {"", false},     {"PASS", true}};
    for (const auto& [caption, set] : cases) {
        flag.setCaption(caption);
        EXPECT_EQ(flagIsSet(flag), set) << '"' << caption << '"';
    }
}

}  // namespace
