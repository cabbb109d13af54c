// The main page.
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

// The main page: a fixed dialog without minimise or maximise buttons, off the taskbar and centred.
// Its client area is 6285 by 4395 twips, about 4.4 by 3.1 inches.
FormDef make() {
    FormDef d;
    d.name = "Form1";
    d.caption = "Bootcrest";
    d.borderStyle = BorderStyle::FixedDialog;
    d.minButton = false;
    d.maxButton = false;
    d.showInTaskbar = false;
    d.startUpPosition = StartUpPosition::CenterScreen;
    d.clientWidth = 6285;
    d.clientHeight = 4395;
    d.icon = pictures::IconB;
    // Assigning replaces the control list with the shared page frame, with row 1 marked. The
    // page's own controls are appended after it, so the frame's controls come first in controls().
    d.controls = pageFrameControls({.logoName = "Image1", .currentRow = 1, .wideMarker = false, .markerRows = {1},
                                    .row2CaptionHeight = 495});
    // Image2 is a control array of two elements, 0 and 1: the stretched separators above and below
    // the three options. Each must be looked up with its index. The options take tab positions 0
    // to 2. OK takes 3 before "<<" takes 4, though "<<" sits above it.
    const std::vector<ControlDef> own = {
        {.kind = Kind::Label, .name = "Label14", .left = 2760, .top = 600, .width = 2535, .height = 615,
         .caption = "Choose one  from the following options.", .font = timesBold(12)},
        {.kind = Kind::Image, .name = "Image2", .index = 0, .left = 2760, .top = 1440, .width = 3480, .height = 240,
         .picture = pictures::Separator, .stretch = true},
        {.kind = Kind::OptionButton, .name = "Option1", .left = 2880, .top = 1920, .width = 1095, .height = 255,
         .caption = "Option1", .tabIndex = 0},
        {.kind = Kind::Label, .name = "Label1", .left = 4080, .top = 1920, .width = 2175, .height = 255,
         .caption = "Create my own .bmp file."},
        {.kind = Kind::OptionButton, .name = "Option2", .left = 2880, .top = 2520, .width = 1215, .height = 495,
         .caption = "Option2", .tabIndex = 1},
        {.kind = Kind::Label, .name = "Label2", .left = 4080, .top = 2640, .width = 2175, .height = 255,
         .caption = "Edit an existed  .bmp file."},
        {.kind = Kind::OptionButton, .name = "Option3", .left = 2880, .top = 3360, .width = 1215, .height = 495,
         .caption = "Option3", .tabIndex = 2},
        {.kind = Kind::Label, .name = "Label3", .left = 4080, .top = 3480, .width = 1815, .height = 495,
         .caption = "Select an existed .bmp file."},
        {.kind = Kind::Image, .name = "Image2", .index = 1, .left = 2760, .top = 4080, .width = 3480, .height = 240,
         .picture = pictures::Separator, .stretch = true},
        {.kind = Kind::CommandButton, .name = "Command2", .left = 5520, .top = 360, .width = 615, .height = 375,
         .caption = "<<", .tabIndex = 4},
        {.kind = Kind::CommandButton, .name = "Command1", .left = 5520, .top = 960, .width = 615, .height = 375,
         .caption = "OK", .tabIndex = 3},
    };
    // findControl returns the first match in this order, so an own control named like a frame
    // control would never be found by name.
    d.controls.insert(d.controls.end(), own.begin(), own.end());
    return d;
}

}  // namespace

const FormDef& Form1Def() {
    // Built on the first call only (a function-local static) and then shared by reference for the
    // rest of the run.
    static const FormDef def = make();
    return def;
}

}  // namespace resources
