// The About box: what it shows, OK into the wizard, closing; and its System Info launcher with the
// registry lookups behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "forms/app.h"
#include "platform/services.h"
#include "startup/frm_about.h"
#include "startup/frm_splash.h"
#include "startup/start.h"
#include "support/wizard_fixture.h"
#include "wizard/form1.h"
#include "wizard/form8.h"

using startup::frmAbout;
using startup::frmSplash;
using testing_support::FakeServices;
using testing_support::WizardTest;
namespace reg = platform::reg;

namespace {

// The one message the System Info launcher shows when it finds no program to start; the tests
// compare the prompt with it exactly.
const char* const kUnavailable = "System Information Is Unavailable At This Time";
// The launcher reads this key's "PATH" value first; once that lookup yields a value, the search
// ends there, whether or not a file by that name exists.
const char* const kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
// The launcher looks up this key's "MSINFO" value only when the "PATH" lookup yields nothing; the
// value names a directory, to which "\MSINFO32.EXE" is appended.
const char* const kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const char* const kProgram = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const char* const kTools = "C:\\Tools";

// The program as it stands once the splash screen's timer has fired: the About box is shown.
class AboutBox : public WizardTest {
protected:
    // Opening the splash screen goes through app.dispatch so that it runs as an event of the
    // program, and one tick of the splash's Timer1 is what brings the About box up; every test of
    // this fixture starts from that state.
    AboutBox() {
        app.dispatch([] { startup::openSplashScreen(); });
        app.timerTick(app.the<frmSplash>().Timer1);
    }

    frmAbout& about() { return app.the<frmAbout>(); }

    // The command line of every program the fake services started, in start order, so that a test
    // can compare the whole sequence at once.
    std::vector<std::string> startedLines() const {
        std::vector<std::string> lines;
        for (const auto& p : os.started) lines.push_back(p.commandLine);
        return lines;
    }
};

// Besides the captions, the log positions show the order: caption, version, title, and only then
// "shown".
TEST_F(AboutBox, ShowsCaptionVersionAndTitleSetBeforeItIsShown) {
    EXPECT_EQ(about().caption(), "About Bootcrest");
    EXPECT_EQ(about().lblVersion.caption(), "Version 1.0.0");
    EXPECT_EQ(about().lblTitle.caption(), "Bootcrest");
    EXPECT_EQ(about().lblDescription.caption(),
              "With Bootcrest, the user can put his favorate logo in the BIOS ROM. This logo will be displayed at the "
              "system boot up stage. Immediately after the machine is turned on, power on self test(POST) in the BIOS "
              "ROM is executed. The compressed logo is decompressed and displayed during the POST at the user's "
              "choice.");
    EXPECT_EQ(about().lblDisclaimer.caption(),
              "Warning: Read the instructions in the next page carefully, before you proceed.");

    const long caption = position("frmAbout caption=About Bootcrest");
    const long version = position("frmAbout.lblVersion=Version 1.0.0");
    const long title = position("frmAbout.lblTitle=Bootcrest");
    // position() gives -1 for an entry that is not in the log, and -1 would pass the comparisons
    // below, so the first entry's presence is asserted.
    ASSERT_GE(caption, 0);
    EXPECT_LT(caption, version);
    EXPECT_LT(version, title);
    EXPECT_LT(title, position("frmAbout shown"));
}

// OK hides the box rather than unloading it, and the hide is logged before Form8 is loaded and
// shown.
TEST_F(AboutBox, OkHidesTheBoxKeepingItLoadedAndShowsTheInstructionsPage) {
    app.userClick(about().cmdOK);
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(loadedWindows(), (std::vector<std::string>{"Form8 shown", "frmAbout hidden"}));
    EXPECT_LT(position("frmAbout hidden"), position("load Form8"));
    EXPECT_LT(position("load Form8"), position("Form8 shown"));
}

// Closing ends the program before Form8 is ever loaded, so "load Form8" is not in the log at all
// (position -1).
TEST_F(AboutBox, ClosingTheBoxEndsTheProgramAndTheWizardNeverOpens) {
    app.userClose(about());
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(app.isLoaded<wizard::Form8>());
    EXPECT_EQ(position("load Form8"), -1);
}

// Going from the instructions to the main page and back again must not bring the About box back:
// "frmAbout shown" stays at the one entry from the fixture.
TEST_F(AboutBox, NeverComesBackAfterOkAlsoWhenTheMainPageReturnsToTheInstructions) {
    app.userClick(about().cmdOK);
    auto& instructions = app.the<wizard::Form8>();
    // The three boxes are ticked before Command1; the ASSERT below stops the test if the main page
    // did not open.
    for (forms::Control* box : {&instructions.Check1, &instructions.Check2, &instructions.Check3})
        app.userClick(*box);
    app.userClick(instructions.Command1);
    ASSERT_TRUE(app.the<wizard::Form1>().visible());
    app.userClick(app.the<wizard::Form1>().Command2);  // "<<"

    EXPECT_FALSE(app.ended());
    EXPECT_EQ(loadedWindows(), (std::vector<std::string>{"Form1 hidden", "Form8 shown", "frmAbout hidden"}));
    EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "frmAbout shown"), 1);
}

// Enter and Esc as the view maps them: Esc clicks the cancel button; Enter clicks the command
// button that has the focus, else the default button. When the box is shown the focus is on the
// first control of the tab order.
forms::Control* buttonForKey(frmAbout& box, bool enter, forms::Control* focused) {
    // With no focus given, the control with the lowest non-negative tabIndex takes it; a control
    // whose tabIndex is negative is never chosen. For example, with tab indexes 2, 0 and -1, the
    // control with 0 is chosen.
    if (focused == nullptr) {
        for (const auto& c : box.controls())
            if (c->def().tabIndex >= 0 && (focused == nullptr || c->def().tabIndex < focused->def().tabIndex))
                focused = c.get();
    }
    // Enter on a command button clicks that button. Enter on any other control, such as the icon,
    // falls through to the default button.
    if (enter && focused->kind() == forms::Kind::CommandButton) return focused;
    // The first command button in controls() order that is marked default (for Enter) or cancel
    // (for Esc) is the one clicked; the focus plays no part for Esc.
    for (const auto& c : box.controls())
        if (c->kind() == forms::Kind::CommandButton && (enter ? c->def().isDefault : c->def().isCancel)) return c.get();
    // No matching button: the caller's ASSERT_NE fails.
    return nullptr;
}

struct KeyCase {
    const char* name;
    bool enter;
    // Names a control of the box, looked up with control().
    const char* focused;  // nullptr: the focus as the box is shown
    // True: the key acts like OK, hiding the box and showing Form8 with no message.
    bool leavesTheBox;
};

class AboutBoxKey : public AboutBox, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AboutBoxKey, EscAlwaysAndEnterOutsideSystemInfoActLikeOk) {
    const KeyCase& k = GetParam();
    forms::Control* focused = k.focused ? &about().control(k.focused) : nullptr;
    forms::Control* button = buttonForKey(about(), k.enter, focused);
    ASSERT_NE(button, nullptr);
    app.userClick(*button);

    if (k.leavesTheBox) {
        EXPECT_EQ(loadedWindows(), (std::vector<std::string>{"Form8 shown", "frmAbout hidden"}));
        EXPECT_TRUE(os.boxes.empty());
    } else {
        // The launcher ran (this registry has neither value) and the box stays.
        ASSERT_EQ(os.boxes.size(), 1u);
        // This fixture sets no registry values, so the launcher finds nothing and shows its one
        // message.
        EXPECT_EQ(os.boxes[0].prompt, kUnavailable);
        EXPECT_EQ(loadedWindows(), std::vector<std::string>{"frmAbout shown"});
    }
}

// Esc on cmdSysInfo still leaves the box, while Enter on it runs the launcher; Enter on the icon,
// which is no command button, takes the default button. Each instance is named by its name field.
INSTANTIATE_TEST_SUITE_P(Keys, AboutBoxKey,
                         ::testing::Values(KeyCase{"EnterAsShown", true, nullptr, true},
                                           KeyCase{"EscAsShown", false, nullptr, true},
                                           KeyCase{"EscOnSystemInfo", false, "cmdSysInfo", true},
                                           KeyCase{"EnterOnSystemInfo", true, "cmdSysInfo", false},
                                           KeyCase{"EnterOnTheIcon", true, "picIcon", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutBox, AfterAFailedSystemInfoTheBoxStaysAndOkStillLeadsOn) {
    app.userClick(about().cmdSysInfo);
    ASSERT_EQ(os.boxes.size(), 1u);
    EXPECT_EQ(os.boxes[0].prompt, kUnavailable);
    // An OK-only box titled with the program's name; the About box stays visible behind it, and
    // the program does not end.
    EXPECT_EQ(os.boxes[0].buttons, forms::mb::OKOnly);
    EXPECT_EQ(os.boxes[0].title, "Bootcrest");
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(about().visible());

    app.userClick(about().cmdOK);
    EXPECT_EQ(loadedWindows(), (std::vector<std::string>{"Form8 shown", "frmAbout hidden"}));
}

TEST_F(AboutBox, SystemInfoCanBeUsedAgainAndAgain) {
    // The file only has to exist at the path that "PATH" names.
    os.writeFile(kProgram, "MZ");
    os.setRegistryString(reg::HKEY_LOCAL_MACHINE, kMsinfoKey, "PATH", kProgram);
    app.userClick(about().cmdSysInfo);
    app.userClick(about().cmdSysInfo);
    // Each click starts the program again; nothing blocks a second start.
    EXPECT_EQ(startedLines(), (std::vector<std::string>{kProgram, kProgram}));
    EXPECT_TRUE(os.boxes.empty());
    EXPECT_TRUE(about().visible());
}

// ---- the launcher: which registry values lead to which start --------------------------------------

void pathText(FakeServices& os, const std::string& text) {
    // Stores the text as a string value; pathValue instead writes exact bytes under an explicit
    // type, so a case can store text without its terminating NUL or with a type other than string.
    os.setRegistryString(reg::HKEY_LOCAL_MACHINE, kMsinfoKey, "PATH", text);
}
void pathValue(FakeServices& os, std::uint32_t type, const std::string& bytes) {
    os.setRegistryValue(reg::HKEY_LOCAL_MACHINE, kMsinfoKey, "PATH", type, bytes);
}
void locationText(FakeServices& os, const std::string& text) {
    os.setRegistryString(reg::HKEY_LOCAL_MACHINE, kLocationKey, "MSINFO", text);
}
// A program at kProgram that "PATH" names, and a second one in kTools that "MSINFO" names.
void bothPrograms(FakeServices& os) {
    // "PATH" is left unset here, so with nothing more arranged the launcher falls back to the
    // location key and starts the program in kTools.
    os.writeFile(kProgram, "MZ");
    os.writeFile(std::string(kTools) + "\\MSINFO32.EXE", "MZ");
    locationText(os, kTools);
}

struct LaunchCase {
    const char* name;
    std::function<void(FakeServices&)> arrange;
    // Empty: no program starts, and the launcher's message shows instead.
    std::string started;  // empty: nothing starts and the message shows
    // 1 means the "PATH" lookup settled the outcome; 2 means the launcher went on to the location
    // key. The count is checked against the closed keys.
    size_t lookups;       // registry keys looked up (each lookup closes one handle)
};

class Launcher : public AboutBox, public ::testing::WithParamInterface<LaunchCase> {};

// Whatever the outcome, the launcher must close each key it opened and leave the About box shown.
TEST_P(Launcher, StartsTheProgramFoundOrShowsTheOneMessage) {
    const LaunchCase& c = GetParam();
    c.arrange(os);
    app.userClick(about().cmdSysInfo);

    if (c.started.empty()) {
        EXPECT_TRUE(os.started.empty());
        ASSERT_EQ(os.boxes.size(), 1u);
        EXPECT_EQ(os.boxes[0].prompt, kUnavailable);
        EXPECT_EQ(os.boxes[0].buttons, forms::mb::OKOnly);
        EXPECT_EQ(os.boxes[0].title, "Bootcrest");
    } else {
        // A started program runs with NormalFocus and no message is shown.
        ASSERT_EQ(startedLines(), std::vector<std::string>{c.started});
        EXPECT_EQ(os.started[0].windowStyle, platform::window_style::NormalFocus);
        EXPECT_TRUE(os.boxes.empty());
    }
    EXPECT_EQ(os.closedKeys.size(), c.lookups);
    EXPECT_EQ(os.openRegistryKeys(), 0u) << "every key opened is closed";
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(about().visible());
}

// The name the launcher builds from the location, with the program's name in upper case.
const std::string kToolsProgram = std::string(kTools) + "\\MSINFO32.EXE";

// A "PATH" that was read ends the search with one lookup, even when it names a missing file, holds
// a number, or is of a type whose text is left empty. A missing key or value, or a value of 1024
// text characters plus its NUL (1025 bytes, more than the buffer holds), sends the launcher on to
// the location. The location text is used as it stands: "C:\Tools\" plus "\MSINFO32.EXE" gives a
// doubled backslash.
INSTANTIATE_TEST_SUITE_P(
    Registry, Launcher,
    ::testing::Values(
        LaunchCase{"PathNamesAProgram", [](FakeServices& os) { bothPrograms(os); pathText(os, kProgram); },
                   kProgram, 1},
        LaunchCase{"PathNamesNoProgram",
                   [](FakeServices& os) { bothPrograms(os); pathText(os, "C:\\Gone\\msinfo32.exe"); }, "", 1},
        LaunchCase{"PathWithoutTerminatingNulKeepsItsLastCharacter",
                   [](FakeServices& os) { bothPrograms(os); pathValue(os, reg::REG_SZ, kProgram); }, kProgram, 1},
        LaunchCase{"NoPathKeyTakesTheLocation", [](FakeServices& os) { bothPrograms(os); }, kToolsProgram, 2},
        LaunchCase{"PathKeyWithoutItsValueTakesTheLocation",
                   [](FakeServices& os) { bothPrograms(os); os.addRegistryKey(reg::HKEY_LOCAL_MACHINE, kMsinfoKey); },
                   kToolsProgram, 2},
        LaunchCase{"PathLongerThanTheBufferTakesTheLocation",
                   [](FakeServices& os) { bothPrograms(os); pathText(os, std::string(1024, 'p')); }, kToolsProgram, 2},
        LaunchCase{"LocationWithTrailingBackslashIsAppendedUnchanged",
                   [](FakeServices& os) { bothPrograms(os); locationText(os, std::string(kTools) + "\\"); },
                   std::string(kTools) + "\\\\MSINFO32.EXE", 2},
        LaunchCase{"LocationProgramStoredInLowerCase",
                   [](FakeServices& os) {
                       // Only the lower-case file exists, and it is still found under the
                       // upper-case name that the launcher builds.
                       os.writeFile(std::string(kTools) + "\\msinfo32.exe", "MZ");
                       locationText(os, kTools);
                   },
                   kToolsProgram, 2},
        LaunchCase{"LocationProgramHidden",
                   [](FakeServices& os) {
                       bothPrograms(os);
                       // A hidden file does not count as the program, and the search has nowhere
                       // else to go.
                       os.setAttributes(kToolsProgram, {.hidden = true});
                   },
                   "", 2},
        LaunchCase{"LocationProgramSystem",
                   [](FakeServices& os) {
                       bothPrograms(os);
                       // The same holds for a file marked system.
                       os.setAttributes(kToolsProgram, {.system = true});
                   },
                   "", 2},
        LaunchCase{"LocationProgramIsADirectory",
                   [](FakeServices& os) {
                       // A directory carrying the program's name is not a program.
                       os.makeDirectory(kToolsProgram);
                       locationText(os, kTools);
                   },
                   "", 2},
        LaunchCase{"LocationWithoutTheProgram",
                   [](FakeServices& os) {
                       // The location names an existing directory that does not hold the program.
                       os.makeDirectory(kTools);
                       locationText(os, kTools);
                   },
                   "", 2},
        LaunchCase{"LocationKeyWithoutItsValue",
                   [](FakeServices& os) {
                       // The program exists, but with no "MSINFO" value nothing leads to it.
                       os.writeFile(kToolsProgram, "MZ");
                       os.addRegistryKey(reg::HKEY_LOCAL_MACHINE, kLocationKey);
                   },
                   "", 2},
        LaunchCase{"NeitherKey", [](FakeServices& os) { os.writeFile(kToolsProgram, "MZ"); }, "", 2},
        LaunchCase{"PathExpandableCountsAsFoundButEmpty",
                   [](FakeServices& os) {
                       bothPrograms(os);
                       // GetKeyValue reports an expandable value as found but leaves the text
                       // alone, so the launcher is left with an empty path and shows its message
                       // without trying the location.
                       pathValue(os, reg::REG_EXPAND_SZ, std::string(kProgram) + '\0');
                   },
                   "", 1},
        LaunchCase{"PathRawBytesCountAsFoundButEmpty",
                   [](FakeServices& os) { bothPrograms(os); pathValue(os, 3, std::string(kProgram) + '\0'); }, "", 1},
        LaunchCase{"PathNumberIsNoProgram",
                   [](FakeServices& os) {
                       bothPrograms(os);
                       // A number becomes its decimal text "1234", which names no program.
                       os.setRegistryDword(reg::HKEY_LOCAL_MACHINE, kMsinfoKey, "PATH", 1234);
                   },
                   "", 1},
        LaunchCase{"PathOfLengthZeroStopsAtOnce",
                   [](FakeServices& os) { bothPrograms(os); pathValue(os, reg::REG_SZ, ""); }, "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// 0x0A0B0C0D is 168496141 in decimal; onStart registers exactly that text, so the fake start
// succeeds only when the command line equals it.
TEST_F(AboutBox, PathNumberStartsAsItsDecimalText) {
    // A number read as the path becomes its decimal text, which is started as the command line.
    os.setRegistryDword(reg::HKEY_LOCAL_MACHINE, kMsinfoKey, "PATH", 0x0A0B0C0D);
    os.onStart("168496141");
    app.userClick(about().cmdSysInfo);
    EXPECT_EQ(startedLines(), std::vector<std::string>{"168496141"});
    EXPECT_TRUE(os.boxes.empty());
}

// ---- reading one value as text ------------------------------------------------------------------

struct ValueCase {
    const char* name;
    std::uint32_t type;
    std::string bytes;
    // The expected return value of GetKeyValue.
    bool found;
    // The expected text afterwards; kUntouched where the call leaves its argument alone.
    std::string text;
};

// Little-endian bytes, low byte first: le(0x00010000, 4) gives the bytes 00 00 01 00, and le(5, 4)
// gives 05 00 00 00.
std::string le(std::uint64_t value, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((value >> (8 * i)) & 0xFF);
    return s;
}

// Preloaded into the output so that a case can tell a call that left the text alone from one that
// emptied it.
const std::string kUntouched = "untouched";

class KeyValue : public AboutBox, public ::testing::WithParamInterface<ValueCase> {};

// Each read opens one key and closes it again, whatever the value holds.
TEST_P(KeyValue, ReadsTheValueAsTextAndClosesTheKey) {
    const ValueCase& c = GetParam();
    os.setRegistryValue(reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Value", c.type, c.bytes);
    std::string value = kUntouched;
    EXPECT_EQ(about().GetKeyValue(reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Value", value), c.found);
    EXPECT_EQ(value, c.text);
    EXPECT_EQ(os.closedKeys.size(), 1u);
    EXPECT_EQ(os.openRegistryKeys(), 0u);
}

// Text loses one trailing NUL but keeps the NULs inside it ("ab\0cd\0" gives "ab\0cd"). 1024 bytes
// are read with or without a NUL, and 1025 bytes fail with an empty text. A DWORD becomes unsigned
// decimal text, and eight bytes are read as a 64-bit number (0x0102030405060708 gives
// 72623859790382856). Expandable, raw and multi-string values return true but leave the text
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Values, KeyValue,
    ::testing::Values(
        ValueCase{"Text", reg::REG_SZ, std::string("C:\\x\\y.exe") + '\0', true, "C:\\x\\y.exe"},
        ValueCase{"TextWithoutNul", reg::REG_SZ, "abc", true, "abc"},
        ValueCase{"TextOnlyNul", reg::REG_SZ, std::string(1, '\0'), true, ""},
        ValueCase{"TextWithInnerNul", reg::REG_SZ, std::string("ab\0cd\0", 6), true, std::string("ab\0cd", 5)},
        ValueCase{"Text1024BytesWithNul", reg::REG_SZ, std::string(1023, 'a') + '\0', true, std::string(1023, 'a')},
        ValueCase{"Text1024BytesWithoutNul", reg::REG_SZ, std::string(1024, 'a'), true, std::string(1024, 'a')},
        ValueCase{"Text1025Bytes", reg::REG_SZ, std::string(1024, 'a') + '\0', false, ""},
        ValueCase{"Number", reg::REG_DWORD, le(0x12345678, 4), true, "305419896"},
        ValueCase{"NumberWithBytesBelowSixteen", reg::REG_DWORD, le(0x0A0B0C0D, 4), true, "168496141"},
        ValueCase{"NumberWithInnerZeroBytes", reg::REG_DWORD, le(0x00010000, 4), true, "65536"},
        ValueCase{"SmallNumber", reg::REG_DWORD, le(5, 4), true, "5"},
        ValueCase{"Zero", reg::REG_DWORD, le(0, 4), true, "0"},
        ValueCase{"LargestNumberIsUnsigned", reg::REG_DWORD, le(0xFFFFFFFF, 4), true, "4294967295"},
        ValueCase{"EightByteNumber", reg::REG_DWORD, le(0x0102030405060708, 8), true, "72623859790382856"},
        ValueCase{"ExpandableLeavesTheText", reg::REG_EXPAND_SZ, std::string("%windir%") + '\0', true, kUntouched},
        ValueCase{"RawBytesLeaveTheText", 3, "\x01\x02", true, kUntouched},
        ValueCase{"MultiStringLeavesTheText", 7, std::string("a\0b\0\0", 5), true, kUntouched}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutBox, AMissingKeyOrValueEmptiesTheTextAndStillCloses) {
    std::string value = kUntouched;
    // A missing key still leads to a close, made on handle 0, and the text is emptied.
    EXPECT_FALSE(about().GetKeyValue(reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Nowhere", "Value", value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(os.closedKeys, std::vector<reg::Key>{0}) << "the close is made on the null handle";

    // A key without the value: the real handle is closed, and the text is emptied.
    os.addRegistryKey(reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Test");
    value = kUntouched;
    EXPECT_FALSE(about().GetKeyValue(reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Value", value));
    EXPECT_EQ(value, "");
    ASSERT_EQ(os.closedKeys.size(), 2u);
    EXPECT_NE(os.closedKeys[1], 0u);
    EXPECT_EQ(os.openRegistryKeys(), 0u);
}

// A zero-length value raises run-time error 5 before the text is touched, yet the key is still
// closed.
TEST_F(AboutBox, AValueOfLengthZeroClosesTheKeyAndRaisesInvalidArgument) {
    os.setRegistryValue(reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Value", reg::REG_SZ, "");
    std::string value = kUntouched;
    try {
        about().GetKeyValue(reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", "Value", value);
        FAIL() << "no error raised";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.number, 5);
    }
    EXPECT_EQ(value, kUntouched);
    EXPECT_EQ(os.closedKeys.size(), 1u);
    EXPECT_EQ(os.openRegistryKeys(), 0u);
}

}  // namespace
