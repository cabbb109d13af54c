// The staging page.
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

FormDef make() {
    // The common page settings with the staging caption. The frame marks two rows, 4 and 3, with
    // the wide marker.
    FormDef d = workPage("Form4", "Create MS-DOS autoexec.bat");
    d.controls = pageFrameControls({.logoName = "Image2", .currentRow = 4, .wideMarker = true, .markerRows = {4, 3}});
    // Label1 is 1815 twips tall for its four sentences in 12-point bold. Next and Main start
    // hidden but keep tab positions 1 and 2, behind Previous at 0 and ahead of OK at 3.
    const std::vector<ControlDef> own = {
        {.kind = Kind::Label, .name = "Label1", .left = 2640, .top = 1920, .width = 3495, .height = 1815,
         .caption = "The necessary files to update BIOS will be created. Close other Windows applications. Remove "
                    "floppy from drive A. Next step will shut down the system and reboot in MS-DOS.",
         .font = timesBold(12)},
        {.kind = Kind::Image, .name = "Image1", .left = 2760, .top = 720, .width = 1695, .height = 1095,
         .borderStyle = 1, .stretch = true},
        {.kind = Kind::CommandButton, .name = "Command1", .left = 5400, .top = 3600, .width = 615, .height = 375,
         .caption = "OK", .tabIndex = 3},
        {.kind = Kind::CommandButton, .name = "Command2", .left = 2640, .top = 4080, .width = 975, .height = 255,
         .caption = "< Previous", .tabIndex = 0},
        {.kind = Kind::CommandButton, .name = "Command3", .left = 3840, .top = 4080, .width = 975, .height = 255,
         .caption = "Next >", .visible = false, .tabIndex = 1},
        {.kind = Kind::CommandButton, .name = "Command4", .left = 5040, .top = 4080, .width = 975, .height = 255,
         .caption = "Main", .visible = false, .tabIndex = 2},
        {.kind = Kind::Label, .name = "Label3", .left = 5040, .top = 600, .width = 735, .height = 375,
         .caption = "pass", .visible = false},
    };
    // Appended after the frame's controls, so the frame comes first in the lookup order.
    d.controls.insert(d.controls.end(), own.begin(), own.end());
    return d;
}

}  // namespace

const FormDef& Form4Def() {
    // Built once on first use and shared by reference.
    static const FormDef def = make();
    return def;
}

}  // namespace resources
