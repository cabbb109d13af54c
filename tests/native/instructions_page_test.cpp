// The instructions page: the three precautions, "Next", "Exit", closing, and the read-me text.
#include <gtest/gtest.h>

#include "resources/readme_text.h"
#include "resources/settings.h"
#include "support/wizard_fixture.h"

using namespace wizard;
using testing_support::WizardTest;

namespace {

class InstructionsPage : public WizardTest {
protected:
    // The page is opened inside dispatch, as from an event, so any error it raises follows the
    // failure convention.
    InstructionsPage() { app.dispatch([] { openInstructionsPage(); }); }
    Form8& instructions() { return page<Form8>(); }
};

TEST_F(InstructionsPage, OpensAloneWithEveryBoxClear) {
    EXPECT_TRUE(instructions().visible());
    // The main page is not even loaded until Next succeeds.
    EXPECT_FALSE(app.isLoaded<Form1>());
    for (auto* box : {&instructions().Check1, &instructions().Check2, &instructions().Check3})
        EXPECT_EQ(box->value(), 0);
}

struct Ticks {
    bool check1, check2, check3;
};

class NextWithABoxClear : public InstructionsPage, public ::testing::WithParamInterface<Ticks> {};

TEST_P(NextWithABoxClear, IsRefusedWithTheMessageAndChangesNothing) {
    const Ticks t = GetParam();
    // Only the ticked boxes are clicked; each click toggles a box from clear to ticked.
    if (t.check1) app.userClick(instructions().Check1);
    if (t.check2) app.userClick(instructions().Check2);
    if (t.check3) app.userClick(instructions().Check3);
    const size_t mark = rec.log.size();
    app.userClick(instructions().Command1);
    ASSERT_EQ(os.boxes.size(), 1u);
    // The prompt, including its trailing space, is compared verbatim.
    EXPECT_EQ(os.boxes[0].prompt, "Please read the instructions and check on each item. ");
    EXPECT_EQ(os.boxes[0].title, "Bootcrest");
    EXPECT_EQ(os.boxes[0].buttons, forms::mb::OKOnly);
    EXPECT_FALSE(app.isLoaded<Form1>());
    // An empty log means no window was loaded, shown or changed.
    EXPECT_TRUE(logSince(mark).empty());
    EXPECT_EQ(instructions().Check1.value(), t.check1 ? 1 : 0);
    EXPECT_FALSE(app.ended());
}

INSTANTIATE_TEST_SUITE_P(AnyBoxClear, NextWithABoxClear,
                         ::testing::Values(Ticks{false, true, true}, Ticks{true, false, true}, Ticks{true, true, false},
                                           Ticks{false, false, false}));

TEST_F(InstructionsPage, NextWithAllBoxesTickedShowsTheMainPageAboveIt) {
    openMainPage();
    EXPECT_TRUE(page<Form1>().visible());
    // The instructions page stays visible beneath the main page.
    EXPECT_TRUE(instructions().visible());
    EXPECT_TRUE(os.boxes.empty());
}

TEST_F(InstructionsPage, NextWhileTheMainPageIsShownChangesNothing) {
    openMainPage();
    const size_t mark = rec.log.size();
    // A second Next while the main page is shown has no effect.
    app.userClick(instructions().Command1);
    EXPECT_TRUE(logSince(mark).empty());
    EXPECT_TRUE(os.boxes.empty());
}

TEST_F(InstructionsPage, ABoxClearedLaterRefusesTheNextNext) {
    openMainPage();
    // "<<" hides the main page; clearing a box afterwards makes the next Next refuse, so the main
    // page stays hidden.
    app.userClick(page<Form1>().Command2);  // "<<"
    app.userClick(instructions().Check2);
    app.userClick(instructions().Command1);
    EXPECT_FALSE(page<Form1>().visible());
    ASSERT_EQ(os.boxes.size(), 1u);
}

TEST_F(InstructionsPage, ExitAndClosingEndTheProgramAtOnce) {
    openMainPage();
    // Command2 is Exit, which ends the program without any message.
    app.userClick(instructions().Command2);
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(os.boxes.empty());
}

TEST_F(InstructionsPage, ClosingItEndsTheProgramEvenWithLaterPagesOpen) {
    openMainPage();
    app.userClick(page<Form1>().Option2);
    app.userClose(instructions());
    EXPECT_TRUE(app.ended());
    // End skips the other unload handlers, so the main page is still loaded afterwards.
    EXPECT_TRUE(app.isLoaded<Form1>()) << "ending runs no other unload handler";
}

// This splits on CRLF pairs and drops any text after the last pair. For example, "a\r\nb\r\n"
// gives {"a", "b"}, and since the read-me ends in CRLF nothing is lost.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        result.push_back(text.substr(start, end - start));
    return result;
}

TEST(ReadmeText, HasCrLfLineEndsNoTabsAndEndsWithThreeBlanksAndABreak) {
    const std::string text = resources::readmeText();
    // The last five characters must be three spaces followed by CRLF.
    EXPECT_EQ(text.substr(text.size() - 5), "   \r\n");
    EXPECT_EQ(text.find('\t'), std::string::npos);
    for (size_t i = 0; i < text.size(); ++i) {
        // Every LF must follow a CR, and every CR must precede an LF.
        if (text[i] == '\n') EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
        if (text[i] == '\r') EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare return at " << i;
    }
}

// Each title must sit between two rule lines of its own length. The indented titles have rules
// indented by a space as well.
TEST(ReadmeText, HoldsItsBlocksInOrderEachTitleBetweenRulesOfItsLength) {
    const auto all = lines(resources::readmeText());
    struct Title {
        std::string text;
        std::string rule;
    };
    const std::vector<Title> titles = {
        {"readme.txt", std::string(65, '=')},
        {"Introduction", std::string(13, '=')},
        {"Limitation", std::string(10, '=')},
        {"Installation", std::string(12, '=')},
        {"Process sequence", std::string(16, '=')},
        {" Introducing each frame", " " + std::string(22, '=')},
        {" Sequence", " " + std::string(8, '=')},
        {"Caution", std::string(7, '=')},
        {"Technical support", std::string(17, '=')},
    };
    size_t from = 0;
    for (const Title& t : titles) {
        // The search starts just after the previous title, which enforces the order of the titles.
        auto it = std::find(all.begin() + static_cast<long>(from), all.end(), t.text);
        ASSERT_NE(it, all.end()) << "missing or out of order: " << t.text;
        const size_t at = static_cast<size_t>(it - all.begin());
        EXPECT_EQ(all[at - 1], t.rule) << t.text;
        EXPECT_EQ(all[at + 1], t.rule) << t.text;
        from = at + 1;
    }
}

TEST(ReadmeText, HoldsTheExactLinesOfTheHeaderFramesAndCaution) {
    const auto all = lines(resources::readmeText());
    // Leading spaces are trimmed so the header text can be compared apart from its indentation.
    auto trimmed = [](const std::string& s) { return s.substr(s.find_first_not_of(' ')); };
    EXPECT_EQ(trimmed(all[0]), "Bootcrest v1.0.0");
    EXPECT_EQ(trimmed(all[1]), "Quillmere, Inc.");
    EXPECT_EQ(trimmed(all[2]), "September 15, 1999");
    // A nonzero first non-space position shows the header line is indented.
    EXPECT_NE(all[0].find_first_not_of(' '), 0u) << "the header is moved towards the middle";
    EXPECT_EQ(all[3], "");
    EXPECT_EQ(all[4], "");
    const std::vector<std::string> inOrder = {
        " frame 1: Three options to be chosen.",
        " frame 2: Create a new .bmp file.",
        " frame 3: Call MSpaint to edit .bmp file.",
        " frame 4: Create necessary files for updating BIOS.",
        " frame 5: Shut down the system.",
        " frame 6: Select a .bmp file from the list.",
        " Sequence",
        " ========",
        " frame 1 -> frame 2(option 1) -> frame 3 -> frame 4 -> frame 5",
        " frame 1 -> frame 6(option 2,3) -> frame 3(Option 2) -> frame 4 -> frame 5",
        " frame 1 -> frame 6(option 2,3) -> frame 4(Option 3) -> frame 5",
        "1. Make sure BIOS Ferrolock is disabled, when Bootcrest is to be applied.",
        "2. Execute the batch file",
        "       <Bootcrest installed directory>\\utility\\recover.bat",
        "3. Turn off your Anti-virus software, before you use Bootcrest.",
        resources::kSupportWebAddress,
        "   ",
    };
    auto it = all.begin();
    for (const std::string& expected : inOrder) {
        // Each search starts from the previous match, so the lines must appear in this order, with
        // other lines allowed in between.
        it = std::find(it, all.end(), expected);
        ASSERT_NE(it, all.end()) << "missing or out of order: " << expected;
    }
    // The six frame lines stand together, the three sequence lines likewise.
    auto frames = std::find(all.begin(), all.end(), inOrder[0]);
    // The six frame lines must be consecutive lines of the text.
    EXPECT_TRUE(std::equal(inOrder.begin(), inOrder.begin() + 6, frames));
    auto sequence = std::find(all.begin(), all.end(), inOrder[8]);
    // The three sequence lines, entries 8 to 10, must also be consecutive.
    EXPECT_TRUE(std::equal(inOrder.begin() + 8, inOrder.begin() + 11, sequence));
}

TEST(ReadmeText, GivesASupportAddressWithItsScheme) {
    // rfind at position 0 is a prefix test: the address must begin with "http".
    EXPECT_EQ(resources::kSupportWebAddress.rfind("http", 0), 0u);
}

}  // namespace
