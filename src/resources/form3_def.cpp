// The edit page.
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

FormDef make() {
    // The common page settings with the edit caption. The frame that follows marks row 3 with the
    // wide marker and names its logo Image2, leaving Image1 to this page.
    FormDef d = workPage("Form3", "Call MSPaint to edit .bmp");
    d.controls = pageFrameControls({.logoName = "Image2", .currentRow = 3, .wideMarker = true, .markerRows = {3}});
    // Image1 is a bordered, stretched box with no stored picture, so it stays blank until a
    // picture is put in it. Label15 and Label14 start hidden. OK takes tab position 0, the three
    // navigation buttons 1 to 3, and Update comes last at 4.
    const std::vector<ControlDef> own = {
        {.kind = Kind::Label, .name = "Label1", .left = 2760, .top = 240, .width = 2175, .height = 375,
         .caption = "Call MSPaint to edit ", .font = timesBold(12)},
        {.kind = Kind::Label, .name = "Label3", .left = 2760, .top = 600, .width = 2205, .height = 285,
         .caption = "New file name.", .font = timesBold(9.75)},
        {.kind = Kind::Label, .name = "Label15", .left = 2760, .top = 960, .width = 1335, .height = 255,
         .caption = "Before", .visible = false},
        {.kind = Kind::Image, .name = "Image1", .left = 2760, .top = 1320, .width = 1335, .height = 1095,
         .borderStyle = 1, .stretch = true},
        {.kind = Kind::CommandButton, .name = "Command5", .left = 4320, .top = 1320, .width = 1095, .height = 375,
         .caption = "Update", .tabIndex = 4},
        {.kind = Kind::Label, .name = "Label2", .left = 2640, .top = 2520, .width = 3015, .height = 855,
         .caption = "If you create new file during MSPaint session, you need to set the size to 640x464 and save "
                    "as 16 color to (your installed directory)\\BMPDir\\"},
        {.kind = Kind::CommandButton, .name = "Command1", .left = 2640, .top = 3480, .width = 735, .height = 375,
         .caption = "OK", .tabIndex = 0},
        {.kind = Kind::Label, .name = "Label14", .left = 5520, .top = 720, .width = 615, .height = 375,
         .caption = "pass", .visible = false},
        {.kind = Kind::CommandButton, .name = "Command2", .left = 2760, .top = 4080, .width = 975, .height = 255,
         .caption = "< Previous", .tabIndex = 1},
        {.kind = Kind::CommandButton, .name = "Command3", .left = 3960, .top = 4080, .width = 975, .height = 255,
         .caption = "Next >", .tabIndex = 2},
        {.kind = Kind::CommandButton, .name = "Command4", .left = 5160, .top = 4080, .width = 975, .height = 255,
         .caption = "Main", .tabIndex = 3},
    };
    d.controls.insert(d.controls.end(), own.begin(), own.end());
    return d;
}

}  // namespace

const FormDef& Form3Def() {
    // Made once on the first call and returned by reference afterwards.
    static const FormDef def = make();
    return def;
}

}  // namespace resources
