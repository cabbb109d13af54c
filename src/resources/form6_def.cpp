// The logo-pool page.
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

FormDef make() {
    FormDef d = workPage("Form6", "Select the .bmp file to edit.");
    // Like the main page, row 2 gets the narrow marker. The frame's logo is named Image2 because
    // this page uses Image1.
    d.controls = pageFrameControls({.logoName = "Image2", .currentRow = 2, .wideMarker = false, .markerRows = {2}});
    // Image1 is a one-element control array, so it must be looked up with index 0. File1 keeps the
    // default "*.*" pattern and so lists every ordinary file of its directory. File1 takes tab
    // position 0, ahead of the navigation buttons.
    const std::vector<ControlDef> own = {
        {.kind = Kind::Label, .name = "Label1", .left = 2760, .top = 480, .width = 2175, .height = 855,
         .caption = "Select a .bmp file from the following list.", .font = timesBold(12)},
        {.kind = Kind::FileListBox, .name = "File1", .left = 2760, .top = 1440, .width = 1575, .height = 2040,
         .tabIndex = 0},
        {.kind = Kind::Image, .name = "Image1", .index = 0, .left = 4680, .top = 1440, .width = 1335, .height = 1215,
         .picture = pictures::Placeholder, .stretch = true},
        {.kind = Kind::Label, .name = "Label2", .left = 5400, .top = 480, .width = 615, .height = 255,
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

const FormDef& Form6Def() {
    // Built once and shared from then on.
    static const FormDef def = make();
    return def;
}

}  // namespace resources
