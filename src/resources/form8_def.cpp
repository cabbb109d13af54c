// The instructions page.
#include "readme_text.h"
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

// A std::string, not a literal: the two joined literals plus std::string(65, ' ') make each + a
// string concatenation. The 65 blanks and the CR LF are part of Label5's caption as stored.
const std::string kFerrolockText =
    "BIOS Ferrolock will prevent our BIOS from virus attack. Bootcrest is unable to update BIOS, when this "
    "feature is enabled. The status of BIOS Ferrolock is displayed" +
    std::string(65, ' ') + "on the screen when BIOS boot up the system.\r\n User can enter BIOS setting to disable this feature.";

// Builds the instructions page once for Form8Def. Tab order runs Check1 (0), Check2 (1), Exit (2),
// Next (3), Check3 (4), Text1 (5); the labels and the image take no tabIndex. Each check box sits
// at left 120, 255 wide, and its label starts at 480.
FormDef make() {
    FormDef d;
    d.name = "Form8";
    d.caption = "A few instructions...";
    d.borderStyle = BorderStyle::Sizable;
    d.minButton = true;
    d.maxButton = true;
    d.showInTaskbar = true;
    // Manual: the window opens at left 60, top 345, not centred.
    d.startUpPosition = StartUpPosition::Manual;
    d.left = 60;
    d.top = 345;
    // Wide enough for Text1, whose right edge is 720 + 7335 = 8055; the buttons end at 6120 + 375
    // = 6495, inside the 6540 height.
    d.clientWidth = 8250;
    d.clientHeight = 6540;
    d.icon = pictures::IconA;
    d.controls = {
        {.kind = Kind::CheckBox, .name = "Check1", .left = 120, .top = 120, .width = 255, .height = 255, .tabIndex = 0},
        {.kind = Kind::Label, .name = "Label4", .left = 480, .top = 120, .width = 7455, .height = 375,
         .caption = "Read readme.txt in the following text box.", .foreColor = sys::Highlight, .backColor = sys::Menu},
        {.kind = Kind::TextBox, .name = "Text1", .left = 720, .top = 360, .width = 7335, .height = 3615,
         .caption = readmeText(), .font = Font{"MS Sans Serif", 9.75, false}, .multiLine = true, .locked = true,
         .scrollBars = ScrollBars::Vertical, .tabIndex = 5},
        {.kind = Kind::CheckBox, .name = "Check2", .left = 120, .top = 4320, .width = 255, .height = 255, .tabIndex = 1},
        {.kind = Kind::Label, .name = "Label3", .left = 480, .top = 4320, .width = 2895, .height = 255,
         .caption = "Make sure BIOS Ferrolock is disabled.", .foreColor = sys::Highlight},
        {.kind = Kind::Label, .name = "Label5", .left = 480, .top = 4680, .width = 7335, .height = 855,
         .caption = kFerrolockText},
        {.kind = Kind::CheckBox, .name = "Check3", .left = 120, .top = 5640, .width = 255, .height = 255, .tabIndex = 4},
        {.kind = Kind::Label, .name = "Label1", .left = 480, .top = 5640, .width = 5415, .height = 375,
         .caption = "Turn off your Anti-virus software, so that Bootcrest can update BIOS.", .foreColor = sys::Highlight},
        {.kind = Kind::CommandButton, .name = "Command2", .left = 1560, .top = 6120, .width = 1215, .height = 375,
         .caption = "Exit", .tabIndex = 2},
        {.kind = Kind::CommandButton, .name = "Command1", .left = 4440, .top = 6120, .width = 1095, .height = 375,
         .caption = "Next", .tabIndex = 3},
        {.kind = Kind::Image, .name = "Image2", .left = 6120, .top = 5280, .width = 1455, .height = 1095,
         .picture = pictures::Logo, .stretch = true},
    };
    return d;
}

}  // namespace

// Built on the first call through a function-local static; every later call returns the same
// object.
const FormDef& Form8Def() {
    static const FormDef def = make();
    return def;
}

}  // namespace resources
