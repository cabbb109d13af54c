// The splash screen: what it shows, and the three ways it goes (timer, typed key, frame click).
#include <gtest/gtest.h>

#include <algorithm>

#include "forms/app.h"
#include "platform/services.h"
#include "startup/frm_about.h"
#include "startup/frm_splash.h"
#include "startup/start.h"
#include "support/wizard_fixture.h"

using startup::frmAbout;
using startup::frmSplash;
using testing_support::WizardTest;

namespace {

class SplashTest : public WizardTest {
protected:
    // The splash opens as one dispatched event, the way it does at program start.
    void start() { app.dispatch([] { startup::openSplashScreen(); }); }
    // Only while it is loaded: a reference after it has gone would load it afresh.
    frmSplash& splash() { return app.the<frmSplash>(); }

    // True when any logged event contains `part`. The tests use it to prove that nothing about the
    // About box or lblCompanyProduct was ever logged.
    bool logMentions(const std::string& part) const {
        return std::any_of(rec.log.begin(), rec.log.end(),
                           [&](const std::string& e) { return e.find(part) != std::string::npos; });
    }
};

TEST_F(SplashTest, IsTheOnlyWindowAtStartWithTitleAndVersionSetBeforeItShows) {
    start();
    // Only the splash is loaded and shown at this point. Its labels hold the product, version,
    // platform and company texts, and the company-product label stays empty.
    EXPECT_EQ(loadedWindows(), std::vector<std::string>{"frmSplash shown"});
    EXPECT_EQ(splash().lblProductName.caption(), "Bootcrest");
    EXPECT_EQ(splash().lblVersion.caption(), "Version 1.0.0");
    EXPECT_EQ(splash().lblPlatform.caption(), "Windows 95/98");
    EXPECT_EQ(splash().lblCompany.caption(), "Company : Quillmere, Inc.");
    EXPECT_EQ(splash().lblCompanyProduct.caption(), "");

    // `position` gives an event's place in the log. The ASSERT makes sure the version event exists
    // before the order checks rely on it.
    const long version = position("frmSplash.lblVersion=Version 1.0.0");
    const long title = position("frmSplash.lblProductName=Bootcrest");
    const long shown = position("frmSplash shown");
    ASSERT_GE(version, 0);
    EXPECT_LT(version, title) << "the version line first, then the title";
    EXPECT_LT(title, shown) << "neither stored text is ever seen";
}

TEST_F(SplashTest, TimerIsRunningFromTheLoadForThreeSeconds) {
    start();
    // The timer is enabled when the splash loads, with a 3000 ms interval, so the About box
    // follows three seconds later unless a key or frame click comes first.
    EXPECT_TRUE(splash().Timer1.enabled());
    EXPECT_EQ(splash().Timer1.interval(), 3000);
}

TEST_F(SplashTest, TheTimerTickUnloadsTheSplashThenShowsTheLoadedAboutBox) {
    start();
    // A single tick is enough. The expected log order is splash unloaded, About loaded, its
    // caption set by its load handler, then About shown.
    app.timerTick(splash().Timer1);

    EXPECT_FALSE(app.ended());
    EXPECT_EQ(loadedWindows(), std::vector<std::string>{"frmAbout shown"}) << "the splash never returns";
    const long unloaded = position("unload frmSplash");
    const long aboutLoaded = position("load frmAbout");
    const long aboutCaption = position("frmAbout caption=About Bootcrest");
    const long aboutShown = position("frmAbout shown");
    ASSERT_GE(unloaded, 0);
    EXPECT_LT(unloaded, aboutLoaded);
    EXPECT_LT(aboutLoaded, aboutCaption);
    EXPECT_LT(aboutCaption, aboutShown) << "the About box's load handler runs before it is shown";
    EXPECT_FALSE(logMentions("lblCompanyProduct")) << "nothing ever sets it";
}

// Every typed character counts, control characters included; the character is not examined.
class SplashKey : public SplashTest, public ::testing::WithParamInterface<int> {};

// Each parametrised character typed at the window unloads the splash and then ends the program,
// and the About box is never loaded.
TEST_P(SplashKey, EndsTheProgramWithoutTheAboutBox) {
    start();
    app.userKeyPress(splash(), nullptr, GetParam());

    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(app.isLoaded<frmSplash>());
    EXPECT_FALSE(logMentions("frmAbout"));
    EXPECT_LT(position("unload frmSplash"), position("end"));
    EXPECT_TRUE(os.boxes.empty());
}

// The values include control characters and one code above 127, which shows that no character is
// filtered out.
INSTANTIATE_TEST_SUITE_P(Characters, SplashKey,
                         ::testing::Values('a', 'Z', '7', ' ', '\r' /* Enter */, 27 /* Esc */, 8 /* Backspace */,
                                           1 /* Ctrl+A */, 0xE9 /* an accented letter */));

TEST_F(SplashTest, TheKeyGoesToTheWindowEvenWhenAControlIsNamedAsTheTarget) {
    // The window previews keys: it sees the character before any of its controls.
    start();
    // Naming a label as the target still ends the program, because the window sees the key before
    // its controls do.
    app.userKeyPress(splash(), &splash().lblProductName, 'x');
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(logMentions("frmAbout"));
}

// One click case: the control's name, and whether clicking it should end the program.
struct Click {
    const char* control;
    bool endsProgram;
};

class SplashClick : public SplashTest, public ::testing::WithParamInterface<Click> {};

TEST_P(SplashClick, OnlyTheBareFrameEndsTheProgram) {
    start();
    // Only a click on the bare Frame1 ends the program. Clicks on the labels or the logo leave the
    // splash loaded, and its timer still leads to the About box.
    app.userClick(splash().control(GetParam().control));

    EXPECT_EQ(app.ended(), GetParam().endsProgram);
    EXPECT_EQ(app.isLoaded<frmSplash>(), !GetParam().endsProgram);
    EXPECT_FALSE(logMentions("frmAbout"));
    if (!GetParam().endsProgram) {
        EXPECT_EQ(loadedWindows(), std::vector<std::string>{"frmSplash shown"});
        // The timer still leads on to the About box.
        app.timerTick(splash().Timer1);
        EXPECT_EQ(loadedWindows(), std::vector<std::string>{"frmAbout shown"});
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, SplashClick,
                         ::testing::Values(Click{"Frame1", true}, Click{"lblProductName", false},
                                           Click{"imgLogo", false}, Click{"lblVersion", false},
                                           Click{"lblPlatform", false}, Click{"lblCompany", false},
                                           Click{"lblCompanyProduct", false}),
                         [](const auto& info) { return std::string(info.param.control); });

TEST_F(SplashTest, ClosedByWindowsBeforeTheTickTheProgramEnds) {
    start();
    // A close request before the timer fires ends the program without loading the About box.
    app.userClose(splash());
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(logMentions("frmAbout"));
}

// The version line: "Version " and major, minor and revision in decimal, the same on the splash
// screen and in the About box.
struct VersionCase {
    // The version that the fake services report, which is the source of both version lines.
    platform::Version version;
    const char* line;
};

class VersionLine : public SplashTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionLine, ReadsTheSameOnTheSplashAndInTheAboutBox) {
    // The version is set before `start`, so the splash's load handler reads it. After the tick,
    // the About box's own load handler must build the same line.
    os.version = GetParam().version;
    start();
    EXPECT_EQ(splash().lblVersion.caption(), GetParam().line);
    app.timerTick(splash().Timer1);
    EXPECT_EQ(app.the<frmAbout>().lblVersion.caption(), GetParam().line);
}

// The parts appear as plain decimals joined by dots, with no padding, whatever their size. For
// example, {2, 10, 7} gives "Version 2.10.7" and {65535, 9, 65535} keeps every digit.
INSTANTIATE_TEST_SUITE_P(Versions, VersionLine,
                         ::testing::Values(VersionCase{{1, 0, 0}, "Version 1.0.0"},
                                           VersionCase{{2, 10, 7}, "Version 2.10.7"},
                                           VersionCase{{0, 0, 305}, "Version 0.0.305"},
                                           VersionCase{{65535, 9, 65535}, "Version 65535.9.65535"}));

}  // namespace
