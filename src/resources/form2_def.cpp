// The new-bitmap page.
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

FormDef make() {
    // The common page settings come from workPage. The assignment on the next line then replaces
    // any controls it set with the frame, marking row 2 with the wide marker.
    FormDef d = workPage("Form2", "Input new file name");
    d.controls = pageFrameControls({.logoName = "Image1", .currentRow = 2, .wideMarker = true, .markerRows = {2}});
    // Text1 starts with a single space, not empty. Label2 has no caption and Label3 is hidden. The
    // navigation buttons take tab positions 0 to 2, ahead of the text box at 3 and its OK button
    // at 4.
    const std::vector<ControlDef> own = {
        {.kind = Kind::Label, .name = "Label1", .left = 2760, .top = 1440, .width = 3375, .height = 1095,
         .caption = "Input your new file name in the following box.  A balnk 640x464x4 .bmp file will be created.",
         .font = timesBold(12)},
        {.kind = Kind::TextBox, .name = "Text1", .left = 2760, .top = 2760, .width = 1215, .height = 375, .caption = " ",
         .tabIndex = 3},
        {.kind = Kind::Label, .name = "Label14", .left = 4080, .top = 2880, .width = 735, .height = 255,
         .caption = ".bmp", .font = timesBold(12)},
        {.kind = Kind::CommandButton, .name = "Command4", .left = 5400, .top = 2760, .width = 615, .height = 375,
         .caption = "OK", .tabIndex = 4},
        {.kind = Kind::Label, .name = "Label2", .left = 2760, .top = 3480, .width = 3285, .height = 315},
        {.kind = Kind::Label, .name = "Label3", .left = 5160, .top = 600, .width = 735, .height = 375,
         .caption = "pass", .visible = false},
        {.kind = Kind::CommandButton, .name = "Command1", .left = 2760, .top = 4080, .width = 975, .height = 255,
         .caption = "< Previous", .tabIndex = 0},
        {.kind = Kind::CommandButton, .name = "Command2", .left = 3960, .top = 4080, .width = 975, .height = 255,
         .caption = "Next >", .tabIndex = 1},
        {.kind = Kind::CommandButton, .name = "Command3", .left = 5160, .top = 4080, .width = 975, .height = 255,
         .caption = "Main", .tabIndex = 2},
    };
    d.controls.insert(d.controls.end(), own.begin(), own.end());
    return d;
}

}  // namespace

const FormDef& Form2Def() {
    // Made once on first use and shared from then on.
    static const FormDef def = make();
    return def;
}

}  // namespace resources
