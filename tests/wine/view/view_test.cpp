// The view under Wine: windows and controls made from the model, model changes mirrored on them,
// native input reaching the model, and windows found by name from another process.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "every_control_form.h"
#include "find_control.h"
#include "forms/app.h"
#include "picture_loader.h"
#include "support/recorder.h"
#include "view.h"

using namespace forms;
using view_test::EveryControlForm;

namespace {

// Every handler appends an event name here in firing order, and tests compare the whole sequence,
// so the fixture clears it before each test.
std::vector<std::string> g_events;
// Read by TestForm::Form_Unload: while true, closing the window sets cancel and the form stays
// loaded.
bool g_refuseUnload = false;

class TestForm : public EveryControlForm {
public:
    TestForm() {
        // Each lambda captures its own control pointer by value, so one loop gives every listed
        // control a handler that logs its own name, such as "Command1_Click".
        for (Control* c : {&Image1, &Frame1, &Label5, &Option1, &Option2, &Check1, &Command1, &Command2, &File1})
            c->Click = [c] { g_events.push_back(c->name() + "_Click"); };
        // The key arrives by reference, and setting it to 0 drops the character before it reaches
        // the box. Digits and backspace pass, so typing 4, x, 2, backspace, 7 leaves "47".
        Text2.KeyPress = [](int& key) {
            if ((key < '0' || key > '9') && key != '\b') key = 0;
        };
        Text2.Change = [] { g_events.push_back("Text2_Change"); };
        Timer1.Timer = [] { g_events.push_back("Timer1_Timer"); };
    }
    // Leaving cancel at 0 lets the unload go ahead; setting it to 1 keeps the form and its window,
    // as the closing test checks.
    void Form_Unload(int& cancel) override {
        g_events.push_back("TestForm_Unload");
        if (g_refuseUnload) cancel = 1;
    }
};

// A second window, so that closing one leaves the program running.
class OtherForm : public Form {
public:
    // The push after End is a probe: AHandlerThatEndsTheProgramEndsItAtOnce expects g_events to
    // stay empty, so End is expected not to return into this handler.
    OtherForm() : Form(def()) { Command1.Click = [this] {
        app().End();
        g_events.push_back("after End");
    }; }
    // Static so other tests can reuse and vary the definition without building the form, as the
    // start-up position test does.
    static FormDef def() {
        FormDef d;
        d.name = "OtherForm";
        d.caption = "Other";
        d.clientWidth = 3000;
        d.clientHeight = 1500;
        d.controls = {{.kind = Kind::CommandButton, .name = "Command1", .left = 120, .top = 120, .width = 975,
                       .height = 375, .caption = "End", .tabIndex = 0}};
        return d;
    }
    Control& Command1 = ctl("Command1");
};

// A start-up screen: it previews keys and has nothing that takes the focus.
class SplashForm : public Form {
public:
    // With a label as its only control nothing can take the focus, so the window itself gets it,
    // and keyPreview routes typed characters to Form_KeyPress.
    SplashForm() : Form(def()) {}
    static FormDef def() {
        FormDef d;
        d.name = "SplashForm";
        d.borderStyle = BorderStyle::FixedDialog;
        d.controlBox = false;
        d.showInTaskbar = false;
        d.keyPreview = true;
        d.clientWidth = 4000;
        d.clientHeight = 2000;
        d.controls = {{.kind = Kind::Label, .name = "Label1", .left = 120, .top = 120, .width = 2000, .height = 300,
                       .caption = "Starting"}};
        return d;
    }
    // Logs the key's code in decimal: 'a' is 97 and Enter is 13.
    void Form_KeyPress(int& key) override { g_events.push_back("Splash_KeyPress " + std::to_string(key)); }
};

std::wstring textOf(HWND hwnd) {
    wchar_t buffer[1024];
    // GetWindowTextW returns how many characters it copied, at most 1023 here. The string is built
    // to exactly that length, so it is empty when the window has no text.
    const int length = GetWindowTextW(hwnd, buffer, 1024);
    return std::wstring(buffer, static_cast<size_t>(length));
}

std::wstring listEntry(HWND list, int index) {
    // Zeroed so the result is empty if LB_GETTEXT writes nothing.
    wchar_t buffer[256] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

RECT rectInParent(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    // GetWindowRect gives screen coordinates. Mapping the RECT as two POINTs into the parent's
    // client area yields the position that the model's left and top describe.
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Expected pixels, worked out independently of the view: 1440 twips to the inch, rounded.
struct ScreenDpi {
    int x, y;
    ScreenDpi() {
        HDC dc = GetDC(nullptr);
        x = GetDeviceCaps(dc, LOGPIXELSX);
        y = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(nullptr, dc);
    }
    // Rounds to nearest: at 96 dpi a pixel is 15 twips, so 1000 twips gives (96000 + 720) / 1440 =
    // 67, which is 66.7 rounded.
    int px(int twips) const { return (twips * x + 720) / 1440; }
    int py(int twips) const { return (twips * y + 720) / 1440; }
};

LONG styleOf(HWND hwnd) { return GetWindowLongA(hwnd, GWL_STYLE); }
LONG exStyleOf(HWND hwnd) { return GetWindowLongA(hwnd, GWL_EXSTYLE); }

// A real click of the mouse at a point of the window's client area, through the system's input.
void systemClick(HWND hwnd, POINT at) {
    // The click goes through the system's input queue and arrives later, so callers pump messages
    // until it is seen.
    ClientToScreen(hwnd, &at);
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input[3] = {};
    for (INPUT& i : input) i.type = INPUT_MOUSE;
    // Absolute SendInput coordinates span 0 to 65535 across the primary screen, so the screen
    // point is scaled by 65535 / (width - 1), rounded by adding half the width.
    input[0].mi.dx = (at.x * 65535 + width / 2) / (width - 1);
    input[0].mi.dy = (at.y * 65535 + height / 2) / (height - 1);
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(3, input, sizeof(INPUT));
}

void mouseClick(HWND hwnd) {
    // Sent, not posted: each message reaches the window procedure directly at client point (3, 3)
    // and returns after it is handled, so the events are recorded when mouseClick returns, with no
    // hit-testing.
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

class ViewTest : public ::testing::Test {
protected:
    ViewTest() {
        g_events.clear();
        g_refuseUnload = false;
        // Counts program ends so tests can check when closing a window or calling End finishes the
        // program.
        view.onProgramEnd = [this] { ++programEnds; };
    }

    // Shows the form, then handles the messages that showing queued, so visibility and the first
    // focus are settled before the test looks.
    TestForm& shownForm() {
        TestForm& f = the<TestForm>();
        f.show();
        view.pumpPending();
        return f;
    }
    HWND hwnd(const Control& c) { return view.windowOf(c); }
    HWND hwnd(const Form& f) { return view.windowOf(f); }

    // Declared in dependency order, which is also initialization order: app uses env and view uses
    // app, so reordering these members would hand one an object not yet constructed.
    testing_support::ScriptedEnvironment env;
    App app{env, "Bootcrest"};
    win32::View view{app, GetModuleHandleA(nullptr)};
    ScreenDpi dpi;
    int programEnds = 0;
};

// ---- Native controls made from the model ----

TEST_F(ViewTest, EachControlKindIsItsStandardNativeControl) {
    TestForm& f = the<TestForm>();
    struct Case {
        Control* control;
        const char* className;
        LONG typeMask;  // compared under this mask
        LONG type;
        LONG required;  // bits that must be set
        LONG forbidden;
    };
    // With typeMask 0 the type check always holds, so only required and forbidden bits count.
    // Command1 is the default button, hence BS_DEFPUSHBUTTON. Label4(0) has borderStyle 1, hence
    // WS_BORDER. SS_NOTIFY lets a static control report clicks.
    const Case cases[] = {
        {&f.Command1, "Button", BS_TYPEMASK, BS_DEFPUSHBUTTON, WS_TABSTOP, 0},
        {&f.Command2, "Button", BS_TYPEMASK, BS_PUSHBUTTON, WS_TABSTOP, 0},
        // Not the automatic kinds: the model decides values.
        {&f.Option1, "Button", BS_TYPEMASK, BS_RADIOBUTTON, WS_TABSTOP, 0},
        {&f.Check1, "Button", BS_TYPEMASK, BS_CHECKBOX, WS_TABSTOP, 0},
        {&f.Frame1, "Button", BS_TYPEMASK, BS_GROUPBOX, 0, WS_TABSTOP},
        // Long lines wrap: no horizontal scrolling.
        {&f.Text1, "Edit", 0, 0, ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP, ES_AUTOHSCROLL | WS_HSCROLL},
        {&f.Text2, "Edit", 0, 0, ES_AUTOHSCROLL, ES_MULTILINE | ES_READONLY},
        {&f.File1, "ListBox", 0, 0, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0},  // scroll bar only while needed
        {&f.Label5, "Static", SS_TYPEMASK, SS_LEFT, SS_NOTIFY, WS_TABSTOP | WS_BORDER},
        {&f.Label4(0), "Static", SS_TYPEMASK, SS_LEFT, WS_BORDER, 0},
        {&f.ProgressBar1, "msctls_progress32", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->fullName());
        HWND h = hwnd(*c.control);
        ASSERT_NE(h, nullptr);
        char className[64];
        GetClassNameA(h, className, sizeof className);
        // Class names compare without regard to case.
        EXPECT_STRCASEEQ(className, c.className);
        EXPECT_EQ(styleOf(h) & c.typeMask, c.type);
        EXPECT_EQ(styleOf(h) & c.required, c.required);
        EXPECT_EQ(styleOf(h) & c.forbidden, 0);
    }
    EXPECT_EQ(hwnd(f.Timer1), nullptr);  // a timer has no window
    // 40 is ProgressBar1's stored value.
    EXPECT_EQ(SendMessageW(hwnd(f.ProgressBar1), PBM_GETPOS, 0, 0), 40);
    // Label5's container is Frame1, so the frame's window is its parent.
    EXPECT_EQ(GetParent(hwnd(f.Label5)), hwnd(f.Frame1));
}

TEST_F(ViewTest, GeometryIsTheStoredTwipsInPixelsRelativeToTheContainer) {
    TestForm& f = shownForm();
    struct Case {
        Control* control;
        int left, top, width, height;
    };
    const Case cases[] = {
        {&f.Image1, 600, 120, 1455, 1095},
        {&f.Frame1, 360, 1320, 2055, 3015},
        {&f.Label5, 720, 240, 975, 375},  // inside the frame
        {&f.Text1, 2760, 840, 4335, 1455},
        {&f.Shape1, 120, 1560, 255, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->fullName());
        const RECT r = rectInParent(hwnd(*c.control));
        EXPECT_EQ(r.left, dpi.px(c.left));
        EXPECT_EQ(r.top, dpi.py(c.top));
        EXPECT_EQ(r.right - r.left, dpi.px(c.width));
        EXPECT_EQ(r.bottom - r.top, dpi.py(c.height));
    }

    // A line spans its two end points.
    const RECT line = rectInParent(hwnd(f.Line1(1)));
    EXPECT_EQ(line.left, dpi.px(90));
    // A window rect's right edge is exclusive, so the line's last pixel column, right - 1, is its
    // second end point at 9450 twips.
    EXPECT_EQ(line.right - 1, dpi.px(9450));
    EXPECT_EQ(line.top, dpi.py(4425));

    // move takes left, top, width and height in twips, and the native window follows at once.
    f.Check1.move(3000, 600, 300, 240);
    const RECT moved = rectInParent(hwnd(f.Check1));
    EXPECT_EQ(moved.left, dpi.px(3000));
    EXPECT_EQ(moved.top, dpi.py(600));
    EXPECT_EQ(moved.right - moved.left, dpi.px(300));
    EXPECT_EQ(moved.bottom - moved.top, dpi.py(240));
}

TEST_F(ViewTest, WindowsHaveTheirBorderButtonsTaskBarPlaceAndClientSize) {
    struct Case {
        const char* name;
        BorderStyle border;
        bool controlBox, minButton, maxButton, taskbar;
        const char* caption;
        LONG required, forbidden;
    };
    const Case cases[] = {
        {"work page", BorderStyle::Sizable, true, true, false, true, "Page",
         WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, WS_MAXIMIZEBOX},
        {"instructions", BorderStyle::Sizable, true, true, true, true, "Page",
         WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
        {"main page", BorderStyle::FixedDialog, true, true, true, false, "Main",
         WS_CAPTION | WS_SYSMENU, WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX},
        {"progress", BorderStyle::FixedSingle, true, false, false, true, "Progress", WS_CAPTION | WS_BORDER,
         WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX},
        {"splash", BorderStyle::FixedDialog, false, false, false, false, "", WS_DLGFRAME, WS_SYSMENU | WS_BORDER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds its own form, attaches it with formLoaded and detaches it with
        // formUnloaded, which is expected to destroy the window.
        FormDef def;
        def.name = "Styled";
        def.caption = c.caption;
        def.borderStyle = c.border;
        def.controlBox = c.controlBox;
        def.minButton = c.minButton;
        def.maxButton = c.maxButton;
        def.showInTaskbar = c.taskbar;
        def.clientWidth = 6285;
        def.clientHeight = 4395;
        Form form(def);
        view.formLoaded(form);
        HWND h = hwnd(form);
        EXPECT_EQ(styleOf(h) & c.required, c.required);
        EXPECT_EQ(styleOf(h) & c.forbidden, 0);
        // In the task bar by WS_EX_APPWINDOW. Out of it by a hidden owner; a window without a title
        // bar, which looks the same as a tool window, is one instead.
        const bool titleBar = c.controlBox || *c.caption;
        EXPECT_EQ((exStyleOf(h) & WS_EX_APPWINDOW) != 0, c.taskbar);
        // The splash case has no control box and an empty caption, so it has no title bar and is
        // expected to be a tool window. The main page is titled and out of the task bar, so it
        // gets an owner.
        EXPECT_EQ(GetWindow(h, GW_OWNER) != nullptr, !c.taskbar && titleBar);
        EXPECT_EQ((exStyleOf(h) & WS_EX_TOOLWINDOW) != 0, !c.taskbar && !titleBar);
        RECT client;
        GetClientRect(h, &client);
        // 6285 by 4395 twips is 419 by 293 pixels at 96 dpi; the client area, not the outer
        // window, takes the stored size.
        EXPECT_EQ(client.right, dpi.px(6285));
        EXPECT_EQ(client.bottom, dpi.py(4395));
        view.formUnloaded(form);
        EXPECT_FALSE(IsWindow(h));
    }
}

TEST_F(ViewTest, AWindowOpensCentredOrWithItsClientAreaAtTheStoredPlace) {
    // OtherForm::def leaves the start-up position at its default, which this test expects to
    // centre the window on the screen.
    FormDef centred = OtherForm::def();
    Form a(centred);
    view.formLoaded(a);

    FormDef placed = OtherForm::def();
    placed.name = "Placed";
    placed.startUpPosition = StartUpPosition::Manual;
    placed.left = 60;
    placed.top = 345;
    Form b(placed);
    view.formLoaded(b);

    a.setVisible(true);
    b.setVisible(true);

    RECT r;
    GetWindowRect(hwnd(a), &r);
    // Within a pixel, since halving an odd width or height rounds.
    EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);

    POINT origin{0, 0};
    // Manual placement puts the client area's origin, not the outer frame, at the stored left and
    // top.
    ClientToScreen(hwnd(b), &origin);
    EXPECT_EQ(origin.x, dpi.px(60));
    EXPECT_EQ(origin.y, dpi.py(345));
    view.formUnloaded(a);
    view.formUnloaded(b);
}

TEST_F(ViewTest, TheWindowCarriesItsIconCaptionAndNameForOtherProcesses) {
    TestForm& f = the<TestForm>();
    // WM_GETICON with ICON_BIG returns the window's large icon handle, which is expected from the
    // definition's icon.
    EXPECT_NE(SendMessageW(hwnd(f), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_EQ(textOf(hwnd(f)), L"Every control");
    // findControl looks up by form name and control name. An empty control name yields the form's
    // window, and an array element matches only with its index.
    EXPECT_EQ(win32::findControl("EveryControl", ""), hwnd(f));
    EXPECT_EQ(win32::findControl("EveryControl", "Command1"), hwnd(f.Command1));
    EXPECT_EQ(win32::findControl("EveryControl", "Label4(0)"), hwnd(f.Label4(0)));  // inside the frame
    EXPECT_EQ(win32::findControl("EveryControl", "Label4"), nullptr);
    EXPECT_EQ(win32::findControl("NoSuchForm", "Command1"), nullptr);
}

// ---- Model changes mirrored ----

TEST_F(ViewTest, PropertyChangesReachTheNativeControls) {
    TestForm& f = shownForm();
    EXPECT_TRUE(IsWindowVisible(hwnd(f)));
    EXPECT_TRUE(IsWindowVisible(hwnd(f.Label5)));

    f.Label5.setCaption("Select a .bmp file");
    EXPECT_EQ(textOf(hwnd(f.Label5)), L"Select a .bmp file");
    f.Command1.setCaption("Next >");
    EXPECT_EQ(textOf(hwnd(f.Command1)), L"Next >");
    f.setCaption("Renamed");
    EXPECT_EQ(textOf(hwnd(f)), L"Renamed");

    f.Label5.setVisible(false);
    EXPECT_FALSE(IsWindowVisible(hwnd(f.Label5)));
    f.Frame1.setVisible(false);  // hides what stands inside it
    EXPECT_FALSE(IsWindowVisible(hwnd(f.Label4(0))));

    f.Command1.setEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(hwnd(f.Command1)));
    f.Command1.setEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(hwnd(f.Command1)));

    f.Label4(0).setBorderStyle(0);
    EXPECT_EQ(styleOf(hwnd(f.Label4(0))) & WS_BORDER, 0);
    f.Label5.setBorderStyle(1);
    EXPECT_EQ(styleOf(hwnd(f.Label5)) & WS_BORDER, WS_BORDER);

    f.Check1.setValue(1);
    EXPECT_EQ(SendMessageW(hwnd(f.Check1), BM_GETCHECK, 0, 0), BST_CHECKED);
    f.Option2.setValue(1);
    f.Option1.setValue(1);  // the group is exclusive
    EXPECT_EQ(SendMessageW(hwnd(f.Option1), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(hwnd(f.Option2), BM_GETCHECK, 0, 0), BST_UNCHECKED);

    f.ProgressBar1.setValue(75);
    EXPECT_EQ(SendMessageW(hwnd(f.ProgressBar1), PBM_GETPOS, 0, 0), 75);

    f.Text2.setFocus();
    EXPECT_EQ(GetFocus(), hwnd(f.Text2));

    f.hide();
    EXPECT_FALSE(IsWindowVisible(hwnd(f)));
    EXPECT_TRUE(IsWindow(hwnd(f)));  // hiding keeps the window
}

TEST_F(ViewTest, TextSetByTheModelIsShownAndChangesItOnce) {
    TestForm& f = shownForm();
    f.Text2.setText("1234");
    EXPECT_EQ(textOf(hwnd(f.Text2)), L"1234");
    // The model's own Change, and none from the edit control reporting the text it was given.
    EXPECT_EQ(g_events, std::vector<std::string>{"Text2_Change"});
}

TEST_F(ViewTest, FileListShowsTheModelsEntriesAndSelection) {
    // The scripted environment serves this listing for the path the file list is set to; setting
    // the same path again later reads the new listing.
    env.directories["C:\\pool"] = {"arrow.bmp", "logo1.bmp", "readme.txt"};
    TestForm& f = shownForm();
    HWND list = hwnd(f.File1);
    f.File1.setPath("C:\\pool");
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(listEntry(list, 0), L"arrow.bmp");
    EXPECT_EQ(listEntry(list, 2), L"readme.txt");
    // No entry is selected until the model sets one, and an index of -1 clears it again.
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);

    f.File1.setListIndex(2);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
    f.File1.setListIndex(-1);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);

    env.directories["C:\\pool"] = {"only.bmp"};
    f.File1.setPath("C:\\pool");
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(listEntry(list, 0), L"only.bmp");
}

TEST_F(ViewTest, LabelsAndTextBoxesTakeTheirColours) {
    TestForm& f = shownForm();
    struct Case {
        Control* control;
        COLORREF text, background;
    };
    const Case cases[] = {
        {&f.Label1, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_MENU)},
        {&f.Label5, GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE)},
        {&f.Text1, GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW)},  // read-only: asks as a static
    };
    // A memory DC stands in for the control's DC, so the colours the parent sets on it can be read
    // back.
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->fullName());
        HWND h = hwnd(*c.control);
        // WM_CTLCOLORSTATIC goes to the parent, which sets text and background colours on the DC
        // and returns a brush for the background.
        const LRESULT brush = SendMessageW(GetParent(h), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(h));
        EXPECT_NE(brush, 0);
        EXPECT_EQ(GetTextColor(dc), c.text);
        EXPECT_EQ(GetBkColor(dc), c.background);
    }
    DeleteDC(dc);
}

// ---- Pictures and drawn controls ----

TEST_F(ViewTest, StoredPicturesComeFromTheExecutablesResources) {
    // One sample of the naming: "logo.bmp" becomes the resource name "LOGO_BMP".
    EXPECT_EQ(win32::resourceName("logo.bmp"), "LOGO_BMP");
    struct Case {
        const char* source;
        bool icon;
        LONG width, height;
    };
    const Case cases[] = {
        {"res:logo.bmp", false, 298, 262},
        {"res:separator.bmp", false, 32, 32},
        {"res:icon_a.ico", true, 32, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The "res:" prefix loads from the given module's resources. Only an icon fills
        // picture->icon, and an unknown name gives nullptr.
        auto picture = win32::loadPicture(GetModuleHandleA(nullptr), Picture{c.source, 0, 0, nullptr});
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->icon != nullptr, c.icon);
        const SIZE size = win32::pictureSize(*picture);
        EXPECT_EQ(size.cx, c.width);
        EXPECT_EQ(size.cy, c.height);
    }
    EXPECT_EQ(win32::loadPicture(GetModuleHandleA(nullptr), Picture{"res:missing.bmp", 0, 0, nullptr}), nullptr);
}

// A 2 x 2 bitmap file: red, green over blue, white.
std::string writeQuadrants() {
    char directory[MAX_PATH];
    GetTempPathA(MAX_PATH, directory);
    const std::string path = std::string(directory) + "view_test_quadrants.bmp";
    // Rows are stored bottom-up in BGR order, each padded to a multiple of 4 bytes: 2 pixels of 3
    // bytes plus 2 padding bytes make the 8 per row.
    const std::uint8_t rows[2][8] = {{255, 0, 0, 255, 255, 255, 0, 0},  // bottom row: blue, white (BGR)
                                     {0, 0, 255, 0, 255, 0, 0, 0}};     // top row: red, green
    // Width 2, positive height 2 for bottom-up rows, one plane, 24 bits per pixel, uncompressed,
    // with the 16 bytes of rows as image size; the file header's last field is the offset of those
    // rows.
    BITMAPINFOHEADER info{sizeof info, 2, 2, 1, 24, BI_RGB, sizeof rows, 0, 0, 0, 0};
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof file + sizeof info + sizeof rows), 0, 0,
                          static_cast<DWORD>(sizeof file + sizeof info)};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    out.write(reinterpret_cast<const char*>(rows), sizeof rows);
    return path;
}

TEST_F(ViewTest, ImageBoxesStretchTheirPictureAndShapesAreFilledCircles) {
    TestForm& f = shownForm();
    const std::string path = writeQuadrants();
    f.Image1.setPicture(Picture{path, 2, 2, nullptr});
    HWND image = hwnd(f.Image1);
    HWND shape = hwnd(f.Shape1);
    // Forces the paint before pixels are read back with GetPixel.
    UpdateWindow(hwnd(f));
    RECT box;
    GetClientRect(image, &box);
    HDC dc = GetDC(image);
    const int w = box.right, h = box.bottom;
    // Sampling at quarter points lands in the middle of each stretched quadrant whatever the box's
    // size.
    EXPECT_EQ(GetPixel(dc, w / 4, h / 4), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 3 * w / 4, h / 4), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, w / 4, 3 * h / 4), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 3 * w / 4, 3 * h / 4), RGB(255, 255, 255));
    ReleaseDC(image, dc);

    RECT marker;
    GetClientRect(shape, &marker);
    dc = GetDC(shape);
    EXPECT_EQ(GetPixel(dc, marker.right / 2, marker.bottom / 2), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_BTNFACE));  // the window shows around the circle
    // (The marker's right end lies under the frame, which covers it.)
    EXPECT_EQ(GetPixel(dc, 0, marker.bottom - 1), GetSysColor(COLOR_BTNFACE));
    ReleaseDC(shape, dc);
    DeleteFileA(path.c_str());
}

// ---- Native input reaching the model ----

TEST_F(ViewTest, ClicksReachTheModel) {
    TestForm& f = shownForm();
    SendMessageW(hwnd(f.Command1), BM_CLICK, 0, 0);
    mouseClick(hwnd(f.Label5));
    mouseClick(hwnd(f.Image1));
    mouseClick(hwnd(f.Frame1));  // the frame's bare area
    EXPECT_EQ(g_events, (std::vector<std::string>{"Command1_Click", "Label5_Click", "Image1_Click", "Frame1_Click"}));

    // The mouse on the frame's bare area: a group box would let the click through to the window.
    g_events.clear();
    // The point 1000 by 2500 twips inside the frame lies below its labels and shape, on the
    // frame's bare area.
    systemClick(hwnd(f.Frame1), POINT{dpi.px(1000), dpi.py(2500)});
    // Waits up to 50 rounds of 10 ms for the system's input to arrive.
    for (int i = 0; i < 50 && g_events.empty(); ++i) {
        Sleep(10);
        view.pumpPending();
    }
    EXPECT_EQ(g_events, std::vector<std::string>{"Frame1_Click"});

    // A check box toggles in the model, and the native box follows.
    g_events.clear();
    // BS_CHECKBOX does not toggle itself, so the checked state seen after each click comes from
    // the model.
    SendMessageW(hwnd(f.Check1), BM_CLICK, 0, 0);
    EXPECT_EQ(f.Check1.value(), 1);
    EXPECT_EQ(SendMessageW(hwnd(f.Check1), BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageW(hwnd(f.Check1), BM_CLICK, 0, 0);
    EXPECT_EQ(f.Check1.value(), 0);
    EXPECT_EQ(SendMessageW(hwnd(f.Check1), BM_GETCHECK, 0, 0), BST_UNCHECKED);

    // Option buttons select in the model; the group is exclusive on screen too.
    SendMessageW(hwnd(f.Option2), BM_CLICK, 0, 0);
    SendMessageW(hwnd(f.Option1), BM_CLICK, 0, 0);
    EXPECT_EQ(f.Option1.value(), 1);
    EXPECT_EQ(f.Option2.value(), 0);
    EXPECT_EQ(SendMessageW(hwnd(f.Option1), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(hwnd(f.Option2), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Check1_Click", "Check1_Click", "Option2_Click", "Option1_Click"}));
}

TEST_F(ViewTest, FocusStartsOnTheFirstControlInTabOrderWithoutSelectingIt) {
    TestForm& f = shownForm();
    // Option1 has tabIndex 0.
    EXPECT_EQ(GetFocus(), hwnd(f.Option1));
    f.Option2.setFocus();
    EXPECT_EQ(GetFocus(), hwnd(f.Option2));
    // Getting the focus is no click: no option is selected.
    EXPECT_EQ(f.Option1.value(), 0);
    EXPECT_EQ(f.Option2.value(), 0);
    EXPECT_TRUE(g_events.empty());

    // Tab moves along the tab order.
    f.Check1.setFocus();
    // Posted rather than sent, so it passes through the message loop that pumpPending runs. From
    // Check1 (tab index 2), Tab goes to Text2 (3).
    PostMessageW(hwnd(f.Check1), WM_KEYDOWN, VK_TAB, 0);
    view.pumpPending();
    EXPECT_EQ(GetFocus(), hwnd(f.Text2));
}

TEST_F(ViewTest, TypedCharactersGoThroughTheModelAndCanBeDropped) {
    TestForm& f = shownForm();
    HWND text = hwnd(f.Text2);
    // lParam 1 is a repeat count of one. The x is dropped by KeyPress and fires no Change.
    for (wchar_t key : {L'4', L'x', L'2', L'\b', L'7'}) SendMessageW(text, WM_CHAR, key, 1);
    EXPECT_EQ(textOf(text), L"47");
    EXPECT_EQ(f.Text2.text(), "47");
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "Text2_Change"), 4);  // 4, 42, 4, 47
}

TEST_F(ViewTest, EnterAndEscClickTheDefaultAndCancelButtons) {
    TestForm& f = shownForm();
    f.Check1.setFocus();
    // Enter with the focus off any command button clicks the default Command1, and Esc clicks the
    // cancel button Command2.
    PostMessageW(hwnd(f.Check1), WM_KEYDOWN, VK_RETURN, 0);
    view.pumpPending();
    PostMessageW(hwnd(f.Check1), WM_KEYDOWN, VK_ESCAPE, 0);
    view.pumpPending();
    // Enter on a command button clicks that one.
    f.Command2.setFocus();
    PostMessageW(hwnd(f.Command2), WM_KEYDOWN, VK_RETURN, 0);
    view.pumpPending();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Command1_Click", "Command2_Click", "Command2_Click"}));
}

TEST_F(ViewTest, EscInAMultiLineBoxOfAWindowWithoutCancelButtonClosesNothing) {
    TestForm& f = shownForm();
    f.Command2.setVisible(false);  // no usable cancel button
    f.Text1.setFocus();
    for (WPARAM key : {WPARAM{VK_DOWN}, WPARAM{VK_ESCAPE}}) {
        // lParam carries a repeat count of 1 and the key's scan code; the key-up also sets bits 30
        // and 31, previous state down and key released.
        const LPARAM scan = MAKELPARAM(1, MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC));
        PostMessageW(hwnd(f.Text1), WM_KEYDOWN, key, scan);
        PostMessageW(hwnd(f.Text1), WM_KEYUP, key, scan | 0xC0000000);
    }
    view.pumpPending();
    view.pumpPending();
    EXPECT_TRUE(app.isLoaded<TestForm>());
    EXPECT_EQ(programEnds, 0);
}

TEST_F(ViewTest, AWindowThatPreviewsKeysGetsThemWhenNothingHasTheFocus) {
    SplashForm& splash = the<SplashForm>();
    splash.show();
    view.pumpPending();
    // Nothing on the splash can take the focus, so the window holds it itself.
    ASSERT_EQ(GetFocus(), hwnd(splash));
    SendMessageW(hwnd(splash), WM_CHAR, 'a', 1);
    // Enter, with no default button, is a typed character too.
    PostMessageW(hwnd(splash), WM_KEYDOWN, VK_RETURN, MAKELPARAM(1, MapVirtualKeyW(VK_RETURN, MAPVK_VK_TO_VSC)));
    view.pumpPending();
    EXPECT_EQ(g_events, (std::vector<std::string>{"Splash_KeyPress 97", "Splash_KeyPress 13"}));
}

TEST_F(ViewTest, ListSelectionReachesTheModel) {
    env.directories["C:\\pool"] = {"arrow.bmp", "logo1.bmp", "readme.txt"};
    TestForm& f = shownForm();
    f.File1.setPath("C:\\pool");
    g_events.clear();
    HWND list = hwnd(f.File1);
    // LB_SETCURSEL does not notify the parent, so the test sends the LBN_SELCHANGE that a user's
    // selection would.
    SendMessageW(list, LB_SETCURSEL, 1, 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(f.File1.listIndex(), 1);
    EXPECT_EQ(g_events, std::vector<std::string>{"File1_Click"});
}

TEST_F(ViewTest, TheTimerTicksWhileEnabled) {
    TestForm& f = shownForm();
    // At a 20 ms interval, two ticks are awaited for up to 200 rounds of 10 ms; after disabling,
    // no tick may come in the next 100 ms.
    f.Timer1.setInterval(20);
    auto ticks = [] { return std::count(g_events.begin(), g_events.end(), "Timer1_Timer"); };
    for (int i = 0; i < 200 && ticks() < 2; ++i) {
        Sleep(10);
        view.pumpPending();
    }
    EXPECT_GE(ticks(), 2);
    f.Timer1.setEnabled(false);
    const auto before = ticks();
    for (int i = 0; i < 10; ++i) {
        Sleep(10);
        view.pumpPending();
    }
    EXPECT_EQ(ticks(), before);
}

// ---- Closing and ending ----

TEST_F(ViewTest, ClosingAWindowUnloadsItThroughTheModel) {
    // OtherForm is shown first so that closing TestForm does not close the last window.
    the<OtherForm>().show();
    TestForm& f = shownForm();
    HWND window = hwnd(f);

    g_refuseUnload = true;
    // Sent, so Form_Unload has run and refused by the time SendMessageW returns.
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(app.isLoaded<TestForm>());

    g_refuseUnload = false;
    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(app.isLoaded<TestForm>());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(win32::findControl("EveryControl", "Command1"), nullptr);
    EXPECT_EQ(programEnds, 0);  // another window is still loaded

    // The last window closed ends the program.
    SendMessageW(hwnd(the<OtherForm>()), WM_CLOSE, 0, 0);
    EXPECT_EQ(programEnds, 1);
    // Unload ran once per close attempt, the refused one included; OtherForm logs no unload.
    EXPECT_EQ(g_events, (std::vector<std::string>{"TestForm_Unload", "TestForm_Unload"}));
}

TEST_F(ViewTest, AHandlerThatEndsTheProgramEndsItAtOnce) {
    OtherForm& f = the<OtherForm>();
    f.show();
    SendMessageW(hwnd(f.Command1), BM_CLICK, 0, 0);
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(g_events.empty());  // nothing after End ran
}

// ---- From another process ----

TEST(ViewDemo, ItsControlsAreFoundAndDrivenFromAnotherProcess) {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string demo(path);
    // The demo is expected next to the test executable: everything after the last path separator
    // is replaced.
    demo = demo.substr(0, demo.find_last_of("\\/") + 1) + "view_demo.exe";
    STARTUPINFOA startup{sizeof startup};
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessA(demo.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        << demo;
    // However the test ends, the demo does not outlive it.
    struct Reaper {
        HANDLE process;
        // Runs on every exit from the test, a failed ASSERT's early return included, and kills the
        // demo only if it is still running.
        ~Reaper() {
            if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) TerminateProcess(process, 1);
        }
    } reaper{process.hProcess};

    HWND button = nullptr;
    // Polls up to 200 rounds of 50 ms while the demo starts and shows its window.
    for (int i = 0; i < 200 && !button; ++i) {
        Sleep(50);
        button = win32::findControl("EveryControl", "Command1");
    }
    ASSERT_NE(button, nullptr);
    DWORD owner = 0;
    GetWindowThreadProcessId(button, &owner);
    EXPECT_EQ(owner, process.dwProcessId);

    HWND list = win32::findControl("EveryControl", "File1");
    ASSERT_NE(list, nullptr);
    // The demo's environment lists four files, and the demo selects index 1, logo1.bmp, before
    // showing the form.
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(listEntry(list, 1), L"logo1.bmp");
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);

    HWND label = win32::findControl("EveryControl", "Label5");
    EXPECT_EQ(textOf(label), L"Option 1 is chosen.");
    // SendMessage to another process's window waits until that window's thread has handled it, so
    // the label has changed by the time it returns.
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(textOf(label), L"Clicked");

    // Closing its only window ends the program.
    PostMessageW(win32::findControl("EveryControl", ""), WM_CLOSE, 0, 0);
    // Allows up to 10 s for the demo to exit; code starts at 1, so a failed read of the exit code
    // fails the check for 0.
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

}  // namespace

namespace {

// Position among a window's children from the top of the z-order.
int zIndex(HWND child) {
    int index = 0;
    // Counts the siblings above child in the z-order, so 0 is the topmost and a larger index lies
    // lower.
    for (HWND h = GetWindow(child, GW_HWNDFIRST); h && h != child; h = GetWindow(h, GW_HWNDNEXT)) ++index;
    return index;
}

}  // namespace

TEST_F(ViewTest, DrawnControlsLieBeneathWindowedOnesAndLaterOnesOnTop) {
    // A larger index is lower, so each drawn control must have a greater index than each windowed
    // control to lie beneath it.
    TestForm& f = shownForm();
    // Labels, images and shapes are drawn on the window beneath every windowed control.
    for (forms::Control* drawn : {&f.control("Label1"), &f.Image1, &f.Shape1, &f.control("imgLogo")})
        for (forms::Control* windowed : {&f.control("Text1"), &f.Frame1, &f.control("Check1"), &f.control("File1")})
            EXPECT_GT(zIndex(hwnd(*drawn)), zIndex(hwnd(*windowed))) << drawn->name() << " over " << windowed->name();
    // Among the drawn ones the later definition lies on top.
    EXPECT_LT(zIndex(hwnd(f.control("imgLogo"))), zIndex(hwnd(f.Image1)));
    EXPECT_LT(zIndex(hwnd(f.control("Label1"))), zIndex(hwnd(f.Shape1)));
}
