// The splash screen.
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

// Bold Arial at the given point size, the font of every splash label except lblCompany.
Font arialBold(double size) { return Font{"Arial", size, true}; }

// The labels marked autoSize size themselves to their texts; lblPlatform and lblVersion are
// right-aligned.
FormDef make() {
    FormDef d;
    d.name = "frmSplash";
    d.caption = "";
    d.borderStyle = BorderStyle::FixedDialog;
    d.controlBox = false;
    d.minButton = false;
    d.maxButton = false;
    d.showInTaskbar = false;
    // Centred on the screen, so no left or top is set.
    d.startUpPosition = StartUpPosition::CenterScreen;
    d.clientWidth = 7380;
    d.clientHeight = 4245;
    // Key preview routes typed keys to the form, where frmSplash::Form_KeyPress unloads the splash
    // on any key.
    d.keyPreview = true;
    // Frame1 is listed first, and every other control names it as its container. Timer1 fires
    // after 3000, the three seconds before Timer1_Timer swaps in the About box. The "Product" and
    // "Version" captions are replaced in Form_Load by the app title and the version line;
    // lblCompanyProduct starts empty.
    d.controls = {
        {.kind = Kind::Frame, .name = "Frame1", .left = 120, .top = 60, .width = 7080, .height = 4050, .caption = ""},
        {.kind = Kind::Timer, .name = "Timer1", .container = "Frame1", .interval = 3000},
        {.kind = Kind::Image, .name = "imgLogo", .container = "Frame1", .left = 360, .top = 795, .width = 2055,
         .height = 2145, .picture = pictures::IconA, .stretch = true},
        {.kind = Kind::Label, .name = "lblProductName", .container = "Frame1", .left = 2760, .top = 1140,
         .width = 3345, .height = 765, .caption = "Product", .font = arialBold(32.25), .autoSize = true},
        {.kind = Kind::Label, .name = "lblCompanyProduct", .container = "Frame1", .left = 2355, .top = 705,
         .width = 105, .height = 435, .caption = "", .font = arialBold(18), .autoSize = true},
        {.kind = Kind::Label, .name = "lblPlatform", .container = "Frame1", .left = 4575, .top = 2340, .width = 2280,
         .height = 360, .caption = "Windows 95/98", .font = arialBold(15.75), .autoSize = true, .alignment = 1},
        {.kind = Kind::Label, .name = "lblVersion", .container = "Frame1", .left = 6060, .top = 2700, .width = 795,
         .height = 285, .caption = "Version", .font = arialBold(12), .autoSize = true, .alignment = 1},
        {.kind = Kind::Label, .name = "lblCompany", .container = "Frame1", .left = 4560, .top = 3270, .width = 2415,
         .height = 495, .caption = "Company : Quillmere, Inc.", .font = Font{"Arial", 8.25, false}},
    };
    return d;
}

}  // namespace

// Built once on the first call, from frmSplash's constructor, and shared afterwards.
const FormDef& frmSplashDef() {
    static const FormDef def = make();
    return def;
}

}  // namespace resources
