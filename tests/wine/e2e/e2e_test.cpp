// The real program under Wine, driven by clicks from another process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "driver.h"

using namespace e2e;

namespace {

// Both builtTree and stageTree return a tree without a trailing backslash, so the separator is
// added here.
std::string exeIn(const std::string& tree) { return tree + "\\Bootcrest.exe"; }

// A control stands at its stored twips in the client area of its window.
void expectPlace(const std::string& form, const std::string& control, int left, int top, int width, int height) {
    // Tags every failure below with Form.Control, so it is clear which control was out of place.
    SCOPED_TRACE(form + "." + control);
    const RECT r = rectInWindow(find(form, control));
    // A tolerance of one pixel absorbs the rounding from twips; at 96 dpi, a left of 720 twips is
    // 48 pixels.
    EXPECT_NEAR(r.left, twipsToPixelsX(left), 1);
    EXPECT_NEAR(r.top, twipsToPixelsY(top), 1);
    EXPECT_NEAR(r.right - r.left, twipsToPixelsX(width), 1);
    EXPECT_NEAR(r.bottom - r.top, twipsToPixelsY(height), 1);
}

// Compares the client area, frame excluded, with the stored size; at 96 dpi, 8250 by 6540 twips is
// 550 by 436 pixels.
void expectClientSize(HWND window, int twipsWide, int twipsHigh) {
    const SIZE size = clientPixels(window);
    EXPECT_NEAR(size.cx, twipsToPixelsX(twipsWide), 1);
    EXPECT_NEAR(size.cy, twipsToPixelsY(twipsHigh), 1);
}

// Puts `text` on the clipboard as the user's copy would.
bool putOnClipboard(const std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    // Movable global memory with room for the terminator, copied in while locked, as CF_TEXT
    // requires.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (memory) {
        std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
    }
    // The clipboard takes the memory only when SetClipboardData succeeds; a failed allocation
    // gives false without touching the clipboard further.
    const bool put = memory && SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
    return put;
}

// Reads the built executable's version resource without starting it, so this test needs no staged
// copy.
TEST(Program, TheVersionResourceGivesVersion1Point0AndTheVersionText1Point00) {
    const std::string exe = exeIn(builtTree());
    DWORD ignored = 0;
    // A size of 0 means there is no version resource; the vector stays empty and the assertion
    // below stops the test.
    std::vector<char> block(GetFileVersionInfoSizeA(exe.c_str(), &ignored));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG(0, 1) puts 1 in the high word and 0 in the low one, which is version 1.0 in the
    // most significant half; the LS half holds the other two parts, both 0.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32)) << "made for Windows 95/98, not Windows NT";
    const std::pair<const char*, const char*> texts[] = {
        {"FileVersion", "1.00"}, {"ProductVersion", "1.00"}, {"ProductName", "Bootcrest"}, {"InternalName", "Bootcrest"}};
    for (const auto& [name, expected] : texts) {
        char* value = nullptr;
        // The string table is looked up under this one language and code page block, so a resource
        // built under any other block fails the query.
        const std::string query = std::string("\\StringFileInfo\\040904b0\\") + name;
        ASSERT_TRUE(VerQueryValueA(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length)) << name;
        EXPECT_STREQ(value, expected) << name;
    }
}

TEST(Program, OpensOnTheSplashScreenThenTheAboutBoxWithTheVersionLine) {
    Program program(exeIn(stageTree("startup", false)));
    // Each test stages its own copy under a distinct name, so runs never share files.
    HWND splash = waitFor("frmSplash");
    ASSERT_TRUE(splash) << "the splash screen did not appear";
    // Checked as soon as the splash appears, before its timer can load anything else.
    EXPECT_FALSE(find("Form8")) << "the splash is the only window at start";
    EXPECT_EQ(text(find("frmSplash", "lblVersion")), "Version 1.0.0");
    EXPECT_EQ(text(find("frmSplash", "lblProductName")), "Bootcrest");
    HWND about = waitFor("frmAbout", "", true, 15000);
    ASSERT_TRUE(about) << "no About box after the splash";
    // Checked right after the About box is visible, so the splash must already be unloaded by
    // then.
    EXPECT_FALSE(find("frmSplash")) << "the splash is unloaded";
    EXPECT_EQ(text(about), "About Bootcrest");
    EXPECT_EQ(text(find("frmAbout", "lblVersion")), "Version 1.0.0");
    close(about);
    EXPECT_TRUE(program.waitExit(10000)) << "closing the About box ends the program";
}

TEST(Program, AKeyOnTheSplashScreenEndsTheProgramWithoutTheAboutBox) {
    Program program(exeIn(stageTree("splash-key", false)));
    HWND splash = waitFor("frmSplash");
    ASSERT_TRUE(splash);
    // The key press arrives as a posted WM_CHAR on the splash form; the program must exit instead
    // of moving on to the About box.
    PostMessageW(splash, WM_CHAR, 'a', 0);
    EXPECT_TRUE(program.waitExit(10000));
}

TEST(Program, InstructionsPageAdmitsToTheMainPageOnlyWithEveryBoxTicked) {
    Program program(exeIn(stageTree("instructions", false)));
    HWND instructions = openInstructionsPage();
    ASSERT_TRUE(instructions) << "the instructions page did not appear";
    EXPECT_EQ(text(instructions), "A few instructions...");
    expectClientSize(instructions, 8250, 6540);
    const POINT origin = clientOriginOnScreen(instructions);
    // The client origin on the screen, not the frame's corner, is compared with the stored place
    // of 60 by 345 twips.
    EXPECT_NEAR(origin.x, twipsToPixelsX(60), 1) << "opens at its stored place";
    EXPECT_NEAR(origin.y, twipsToPixelsY(345), 1);
    expectPlace("Form8", "Text1", 720, 360, 7335, 3615);
    expectPlace("Form8", "Command1", 4440, 6120, 1095, 375);
    EXPECT_EQ(text(find("Form8", "Label3")), "Make sure BIOS Ferrolock is disabled.");
    // rfind from position 0 only matches at the start, so this checks that the text begins with
    // the heading line.
    EXPECT_EQ(text(find("Form8", "Text1")).rfind("                          Bootcrest v1.0.0\r\n", 0), 0u);

    // With only Check1 ticked, Next must bring up the reminder box and leave the main page
    // unshown.
    click(waitFor("Form8", "Check1"));
    click(waitFor("Form8", "Command1"));
    auto box = waitMessageBox(program.pid());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, "Bootcrest");
    EXPECT_EQ(box->text, "Please read the instructions and check on each item. ");
    answer(*box);
    // visible is false for a null handle too, so this holds whether or not Form1 has been loaded
    // yet.
    EXPECT_FALSE(visible(find("Form1")));

    // Check1 is still ticked from the first attempt, so ticking the other two completes the set.
    click(waitFor("Form8", "Check2"));
    click(waitFor("Form8", "Check3"));
    click(waitFor("Form8", "Command1"));
    HWND main = waitFor("Form1");
    ASSERT_TRUE(main);
    EXPECT_TRUE(visible(instructions)) << "the instructions page stays open beneath";
    EXPECT_EQ(text(main), "Bootcrest");
    expectClientSize(main, 6285, 4395);
    RECT frame{};
    GetWindowRect(main, &frame);
    // The frame's centre, not the client area's, is compared with the screen's centre, each within
    // a pixel.
    EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1) << "centred on the screen";
    EXPECT_NEAR((frame.top + frame.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    expectPlace("Form1", "Frame1", 360, 1320, 2055, 3015);
    expectPlace("Form1", "Command1", 5520, 960, 615, 375);
    expectPlace("Form1", "Option3", 2880, 3360, 1215, 495);
    expectPlace("Form1", "Shape1", 120, 1560, 255, 135);
    EXPECT_EQ(GetWindowLongW(main, GWL_STYLE) & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0)
        << "a fixed dialog without minimise and maximise buttons";
    EXPECT_EQ(text(find("Form1", "Label14")), "Choose one  from the following options.");
    EXPECT_EQ(text(find("Form1", "Label13")), "Shunt down and reboot");
    // A border on Label4(0) marks the current row; Label6 has none.
    EXPECT_NE(GetWindowLongW(find("Form1", "Label4(0)"), GWL_STYLE) & WS_BORDER, 0) << "row 1 is current";
    EXPECT_EQ(GetWindowLongW(find("Form1", "Label6"), GWL_STYLE) & WS_BORDER, 0);

    close(instructions);
    EXPECT_TRUE(program.waitExit(10000)) << "closing the instructions page ends the program";
}

TEST(Program, MainPageModesWriteThePanelAndBackReturnsToTheInstructions) {
    Program program(exeIn(stageTree("main", false)));
    HWND main = openMainPage();
    ASSERT_TRUE(main);

    // Clicks are posted, so each effect is polled with eventually first, and the plain checks that
    // follow rely on that wait.
    click(find("Form1", "Option3"));
    EXPECT_TRUE(eventually([] { return text(find("Form1", "Label5")) == "Option 3 is chosen."; }));
    EXPECT_TRUE(eventually([] { return !visible(find("Form1", "Label13")); })) << "mode 3 hides row 5";
    EXPECT_EQ(text(find("Form1", "Label11")), "Shut down and reboot.");
    EXPECT_EQ(SendMessageW(find("Form1", "Option3"), BM_GETCHECK, 0, 0), BST_CHECKED);

    click(find("Form1", "Option1"));
    EXPECT_TRUE(eventually([] { return visible(find("Form1", "Label13")); }));
    EXPECT_EQ(text(find("Form1", "Label13")), "Shut down and reboot.");
    EXPECT_EQ(SendMessageW(find("Form1", "Option3"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The option click loads Form2 but does not show it, so the handle exists while the window
    // stays hidden.
    EXPECT_TRUE(find("Form2")) << "the option click loads the work pages";
    EXPECT_FALSE(visible(find("Form2"))) << "hidden";

    // Back hides the main page, and Next on the instructions page shows it again; the boxes ticked
    // earlier are still ticked, and Option 1 is still the chosen mode.
    click(find("Form1", "Command2"));  // "<<"
    EXPECT_TRUE(eventually([&] { return !visible(main); }));
    click(find("Form8", "Command1"));
    EXPECT_TRUE(eventually([&] { return visible(main); }));
    EXPECT_EQ(text(find("Form1", "Label5")), "Option 1 is chosen.");
    EXPECT_EQ(SendMessageW(find("Form1", "Option1"), BM_GETCHECK, 0, 0), BST_CHECKED);

    close(main);
    EXPECT_TRUE(program.waitExit(10000)) << "closing the main page ends the program";
}

TEST(Program, OnThisMachinesBiosTheProbeRefusesAndTheProgramEnds) {
    // The probe script is left as shipped, so the BIOS it sees is the one Wine reports; sixty
    // seconds allows for the probe run before the refusal box.
    Program program(exeIn(stageTree("refusal", false)));
    ASSERT_TRUE(openMainPage());
    click(find("Form1", "Option1"));
    click(find("Form1", "Command1"));
    auto box = waitMessageBox(program.pid(), 60000);
    ASSERT_TRUE(box) << "no refusal shown";
    EXPECT_EQ(box->title, "Bootcrest");
    EXPECT_EQ(box->text, "Not Supported:Not Award BIOS detected. The utility will close!");
    answer(*box);
    EXPECT_TRUE(program.waitExit(10000));
}

TEST(Program, WithAnAwardBiosModeOneMovesToTheNewBitmapPage) {
    // With awardProbe the probe script reports an Award BIOS, so mode 1 passes the check and leads
    // to Form2.
    const std::string tree = stageTree("mode1", true);
    Program program(exeIn(tree));
    ASSERT_TRUE(openMainPage());
    click(find("Form1", "Option1"));
    click(find("Form1", "Command1"));
    HWND newBitmap = waitFor("Form2", "", true, 60000);
    ASSERT_TRUE(newBitmap);
    EXPECT_FALSE(visible(find("Form1")));
    EXPECT_EQ(text(newBitmap), "Input new file name");
    expectClientSize(newBitmap, 6255, 4365);
    EXPECT_EQ(text(find("Form2", "Label7")), "Input new file name.");
    EXPECT_TRUE(eventually([] {
        GUITHREADINFO gui{sizeof gui};
        return GetGUIThreadInfo(0, &gui) && gui.hwndFocus == find("Form2", "Text1");
    })) << "the name box takes the focus";
    // The program deletes the probe's result file after reading it, so the file's absence shows
    // the result was taken in.
    EXPECT_EQ(GetFileAttributesA((tree + "\\utility\\BVersion.txt").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the result file is deleted";

    // Typed into the name box, only letters and digits enter.
    HWND nameBox = find("Form2", "Text1");
    // Each character arrives as WM_CHAR, as typing would deliver it, so the keystroke filter drops
    // the - and the !.
    for (char c : std::string("sun-1!x")) SendMessageW(nameBox, WM_CHAR, static_cast<WPARAM>(c), 0);
    EXPECT_EQ(text(nameBox), "sun1x");

    // Pasted over the whole name, or set by another program, the text keeps only its letters and
    // digits, at most eight.
    ASSERT_TRUE(putOnClipboard("..\\..\\evil\" /c x"));
    SendMessageW(nameBox, EM_SETSEL, 0, -1);
    // EM_SETSEL with 0 and -1 selects everything, so the paste replaces the whole name; of
    // ..\..\evil" /c x only evil, c and x remain, giving evilcx.
    SendMessageW(nameBox, WM_PASTE, 0, 0);
    EXPECT_TRUE(eventually([&] { return text(nameBox) == "evilcx"; })) << text(nameBox);
    // Text set from outside goes through the same filter and the limit of eight: the letters a to
    // j survive the separators, and the cut leaves abcdefgh.
    SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"a/b:c*d?e\"f<g>h|i-j"));
    EXPECT_TRUE(eventually([&] { return text(nameBox) == "abcdefgh"; })) << text(nameBox);
    // Puts back a valid name, so OK has a known file to create.
    SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"sun1x"));

    // OK copies the template bitmap into the pool under the name.
    click(find("Form2", "Command4"));
    EXPECT_TRUE(eventually([] { return text(find("Form2", "Label2")) == "sun1x.bmp is created!"; }));
    EXPECT_FALSE(IsWindowEnabled(nameBox));
    EXPECT_TRUE(std::filesystem::exists(tree + "\\BmpDir\\sun1x.bmp"));
    // Matching sizes show the new file is a copy of the template, not an empty or partial file.
    EXPECT_EQ(std::filesystem::file_size(tree + "\\BmpDir\\sun1x.bmp"),
              std::filesystem::file_size(tree + "\\utility\\template.bmp"));
}

// Runs the same checks for modes 2 and 3; each parameter is the name of the option button to
// click.
class PoolModes : public ::testing::TestWithParam<const char*> {};

TEST_P(PoolModes, WithAnAwardBiosMoveToTheLogoPoolPageListingThePool) {
    // The mode goes into the staging name, so the two runs use separate trees.
    const std::string tree = stageTree(std::string("pool-") + GetParam(), true);
    Program program(exeIn(tree));
    ASSERT_TRUE(openMainPage());
    click(find("Form1", GetParam()));
    click(find("Form1", "Command1"));
    HWND pool = waitFor("Form6", "", true, 60000);
    ASSERT_TRUE(pool);
    EXPECT_EQ(text(pool), "Select the .bmp file to edit.");
    HWND list = find("Form6", "File1");
    size_t files = 0;
    // Only regular files count, so any subdirectory of BmpDir is left out of the expected number
    // of entries.
    for (const auto& entry : std::filesystem::directory_iterator(tree + "\\BmpDir"))
        files += entry.is_regular_file() ? 1 : 0;
    ASSERT_GT(files, 0u) << "the install tree ships sample logos";
    EXPECT_TRUE(eventually([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) == static_cast<LRESULT>(files); }));
    // No entry is selected when the page opens: LB_GETCURSEL gives LB_ERR.
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
}

INSTANTIATE_TEST_SUITE_P(ModesTwoAndThree, PoolModes, ::testing::Values("Option2", "Option3"));

TEST(Program, ARunTimeErrorShowsItsNumberAndTextThenEndsTheProgram) {
    // Without c:\command.com the probe cannot start: error 53 leaves the handler.
    const bool hadInterpreter = MoveFileA("C:\\command.com", "C:\\command.com.away") != 0;
    Program program(exeIn(stageTree("failure", true)));
    // EXPECT and an if are used instead of ASSERT, because ASSERT would return from the test
    // before the interpreter is moved back.
    if (openMainPage()) {
        // Command1 is pressed without clicking an option first.
        click(find("Form1", "Command1"));
        auto box = waitMessageBox(program.pid(), 20000);
        EXPECT_TRUE(box);
        if (box) {
            EXPECT_EQ(box->title, "Bootcrest");
            EXPECT_EQ(box->text, "Run-time error '53':\n\nFile not found");
            answer(*box);
        }
        EXPECT_TRUE(program.waitExit(10000));
    } else {
        ADD_FAILURE() << "the main page did not open";
    }
    if (hadInterpreter) MoveFileA("C:\\command.com.away", "C:\\command.com");
}

// A name for stageTree whose tree is an install directory of exactly 80 characters, blanks among
// them: too long for an MS-DOS command line that names it twice, so the program names it by its
// short form.
std::string eightyCharacterTreeName(const std::string& name) {
    char temp[MAX_PATH];
    // GetTempPathA returns the length without the terminator, and that path already ends in a
    // backslash; adding stageTree's prefix makes used plus the result's length equal to the tree's
    // length.
    const size_t used = GetTempPathA(MAX_PATH, temp) + std::strlen("bootcrest-e2e-");
    std::string result = name + " an install directory with blanks";
    while (used + result.size() < 80) result += " and more words";
    // The min keeps at least ten characters when used passes 70; the tree is then longer than 80,
    // which the callers' length assertions catch.
    result.resize(80 - std::min<size_t>(used, 70));
    // Windows path handling drops a trailing blank from a directory name, which would shorten the
    // tree; an x keeps the length at 80.
    if (result.back() == ' ') result.back() = 'x';
    return result;
}

// Answers the program's message boxes (the staging wait's among them) until one of `outcomes`
// comes; returns its text, or "" when none came.
std::string answerUntilOneOf(DWORD pid, const std::vector<std::string>& outcomes) {
    // At most 50 boxes, each awaited for up to sixty seconds; a matching box is returned
    // unanswered and left to the caller.
    for (int boxes = 0; boxes < 50; ++boxes) {
        auto box = waitMessageBox(pid, 60000);
        if (!box) return "";
        for (const std::string& outcome : outcomes)
            if (box->text == outcome) return outcome;
        answer(*box);
        // Waiting for the answered box to go keeps the next waitMessageBox from finding it again.
        eventually([&] { return !IsWindow(box->hwnd); });
    }
    return "";
}

// The probe from an install directory too long for MS-DOS's command line: the real probe script
// gets the directory whole (by its short form), writes its result there, and the wizard judges it.
TEST(Program, FromAnEightyCharacterInstallDirectoryTheProbeRunsToItsResult) {
    const std::string tree = stageTree(eightyCharacterTreeName("probe"), false);
    // The length is asserted because eightyCharacterTreeName reaches 80 only when the temp path
    // leaves room for it.
    ASSERT_EQ(tree.size(), 80u) << tree;
    Program program(exeIn(tree));
    ASSERT_TRUE(openMainPage());
    click(find("Form1", "Option1"));
    click(find("Form1", "Command1"));
    auto box = waitMessageBox(program.pid(), 60000);
    ASSERT_TRUE(box) << "the probe left no result in " << tree;
    EXPECT_EQ(box->text, "Not Supported:Not Award BIOS detected. The utility will close!");
    answer(*box);
    EXPECT_TRUE(program.waitExit(10000));
}

// The staging run from such a directory: the staging script gets the directory whole and finds the
// logo that the run staged in its utility directory. The test ends at the outcome, before the
// reboot page asks Windows to restart.
TEST(Program, FromAnEightyCharacterInstallDirectoryTheStagingRunsToItsResult) {
    const std::string tree = stageTree(eightyCharacterTreeName("staging"), true);
    ASSERT_EQ(tree.size(), 80u) << tree;
    {
        // Replaces the staging script with one that only checks that BIOS.bmp was staged under the
        // directory given as %1, then reports through prog.txt at a fixed path, written under
        // another name first and then renamed.
        std::ofstream bat(tree + "\\utility\\win98Set.bat", std::ios::binary | std::ios::trunc);
        bat << "@echo off\r\n"
            << "if exist %1\\utility\\BIOS.bmp echo OK: staged from %1> c:\\temp\\BiosP\\utility\\prog.tmp\r\n"
            << "if not exist %1\\utility\\BIOS.bmp echo no staged logo in %1> c:\\temp\\BiosP\\utility\\prog.tmp\r\n"
            << "ren c:\\temp\\BiosP\\utility\\prog.tmp prog.txt\r\n";
    }
    Program program(exeIn(tree));
    ASSERT_TRUE(openMainPage());
    click(find("Form1", "Option3"));
    click(find("Form1", "Command1"));
    ASSERT_TRUE(waitFor("Form6", "", true, 60000)) << "the probe did not lead to the logo-pool page";
    HWND list = find("Form6", "File1");
    ASSERT_TRUE(eventually([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) > 0; }));
    // Selects the first pool entry, the list's selection followed by its notification, so Next has
    // a logo to carry forward.
    select(list, 0);
    click(find("Form6", "Command3"));  // "Next >"
    ASSERT_TRUE(waitFor("Form4"));
    click(find("Form4", "Command1"));  // "OK": the confirmation text first
    auto confirmation = waitMessageBox(program.pid());
    ASSERT_TRUE(confirmation);
    answer(*confirmation);
    // Waits until the confirmation box is gone, so answerUntilOneOf cannot pick it up again.
    eventually([&] { return !IsWindow(confirmation->hwnd); });
    // Either text ends the wait; comparing the result with the success text shows which one came,
    // and an empty result means neither did.
    EXPECT_EQ(answerUntilOneOf(program.pid(), {"Files created success!", "Win98Set.bat fail!"}),
              "Files created success!");
}

}  // namespace
