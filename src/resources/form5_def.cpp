// The reboot page.
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

FormDef make() {
    // The common page settings with the reboot caption. The frame marks rows 5 and 4.
    FormDef d = workPage("Form5", "Shut and reboot");
    d.controls = pageFrameControls({.logoName = "Image1", .currentRow = 5, .wideMarker = true, .markerRows = {5, 4}});
    // Label2 starts with no caption. An Exit button stands where the other pages have Main. Tab
    // order runs Previous 0, OK 1, Exit 2.
    const std::vector<ControlDef> own = {
        {.kind = Kind::Label, .name = "Label1", .left = 2760, .top = 1680, .width = 3135, .height = 375,
         .caption = "System will be shut down.", .font = timesBold(12)},
        {.kind = Kind::Label, .name = "Label2", .left = 2760, .top = 2160, .width = 3255, .height = 1215,
         .font = timesBold(12)},
        {.kind = Kind::CommandButton, .name = "Command1", .left = 4800, .top = 3120, .width = 735, .height = 375,
         .caption = "OK", .tabIndex = 1},
        {.kind = Kind::CommandButton, .name = "Command2", .left = 2760, .top = 4080, .width = 975, .height = 255,
         .caption = "< Previous", .tabIndex = 0},
        {.kind = Kind::CommandButton, .name = "Command3", .left = 5040, .top = 4080, .width = 975, .height = 255,
         .caption = "Exit", .tabIndex = 2},
        {.kind = Kind::Label, .name = "Label3", .left = 5760, .top = 600, .width = 615, .height = 255,
         .caption = "pass", .visible = false},
    };
    d.controls.insert(d.controls.end(), own.begin(), own.end());
    return d;
}

}  // namespace

const FormDef& Form5Def() {
    // Made once on the first call and returned by reference afterwards.
    static const FormDef def = make();
    return def;
}

}  // namespace resources
