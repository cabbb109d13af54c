// The About box.
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

// Shared by the title, the description and the disclaimer; constexpr, so rgb is evaluated at
// compile time.
constexpr Color kBlack = rgb(0, 0, 0);

const char* const kDescription =
    "With Bootcrest, the user can put his favorate logo in the BIOS ROM. This logo will be displayed at the "
    "system boot up stage. Immediately after the machine is turned on, power on self test(POST) in the BIOS ROM "
    "is executed. The compressed logo is decompressed and displayed during the POST at the user's choice.";

// Line1(1) and Line1(0) form an etched separator above the buttons: a grey line of one pixel
// over a white line of two.
FormDef make() {
    FormDef d;
    d.name = "frmAbout";
    d.caption = "About";
    d.borderStyle = BorderStyle::FixedDialog;
    d.controlBox = true;
    d.minButton = false;
    d.maxButton = false;
    d.showInTaskbar = false;
    // Opened at left 2340, top 1935, not centred.
    d.startUpPosition = StartUpPosition::Manual;
    d.left = 2340;
    d.top = 1935;
    // Holds Image1 on the right: 5040 + 4005 = 9045 wide and 240 + 3135 = 3375 high.
    d.clientWidth = 9165;
    d.clientHeight = 3555;
    d.icon = pictures::IconA;
    // lblTitle's and lblVersion's captions are placeholders that frmAbout::Form_Load replaces with
    // the app title and the version line. Tab order: cmdOK (0), picIcon (1), cmdSysInfo (2). Both
    // Line1 entries share one name with indexes 1 and 0, forming the array frmAbout reads through
    // array("Line1"); each gives height equal to top, and Line1(0) lies 15 right of and 15 below
    // Line1(1). The & in "&System Info..." marks S as the access key.
    d.controls = {
        {.kind = Kind::PictureBox, .name = "picIcon", .left = 240, .top = 240, .width = 540, .height = 540,
         .picture = pictures::IconA, .autoSize = true, .tabIndex = 1},
        {.kind = Kind::Label, .name = "lblTitle", .left = 1080, .top = 240, .width = 3885, .height = 480,
         .caption = "Application Title", .font = Font{"MS Sans Serif", 12, true}, .foreColor = kBlack},
        {.kind = Kind::Label, .name = "lblVersion", .left = 1080, .top = 720, .width = 3885, .height = 225,
         .caption = "Version"},
        {.kind = Kind::Label, .name = "lblDescription", .left = 1080, .top = 1080, .width = 3885, .height = 1170,
         .caption = kDescription, .foreColor = kBlack},
        {.kind = Kind::Line, .name = "Line1", .index = 1, .left = 90, .top = 2445, .width = 5654, .height = 2445,
         .foreColor = rgb(128, 128, 128)},
        {.kind = Kind::Line, .name = "Line1", .index = 0, .left = 105, .top = 2460, .width = 5654, .height = 2460,
         .foreColor = rgb(255, 255, 255), .lineWidth = 2},
        {.kind = Kind::CommandButton, .name = "cmdOK", .left = 3720, .top = 2520, .width = 1260, .height = 345,
         .caption = "OK", .isDefault = true, .isCancel = true, .tabIndex = 0},
        {.kind = Kind::Label, .name = "lblDisclaimer", .left = 240, .top = 2625, .width = 3870, .height = 825,
         .caption = "Warning: Read the instructions in the next page carefully, before you proceed.",
         .foreColor = kBlack},
        {.kind = Kind::CommandButton, .name = "cmdSysInfo", .left = 3720, .top = 3075, .width = 1245, .height = 345,
         .caption = "&System Info...", .tabIndex = 2},
        {.kind = Kind::Image, .name = "Image1", .left = 5040, .top = 240, .width = 4005, .height = 3135,
         .picture = pictures::Logo, .stretch = true},
    };
    return d;
}

}  // namespace

// Built on its first call and shared afterwards; frmAbout's constructor hands it to forms::Form.
const FormDef& frmAboutDef() {
    static const FormDef def = make();
    return def;
}

}  // namespace resources
