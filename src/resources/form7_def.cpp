// The progress window that the staging run shows for an instant.
#include "page_frame.h"
#include "window_defs.h"

using namespace forms;

namespace resources {

namespace {

// A small, centred window that cannot be moved, with no page frame. It is 3870 by 390 twips, and
// its bar nearly fills it at 3855 by 375. The 0 to 100 range restates the defaults.
FormDef make() {
    FormDef d;
    d.name = "Form7";
    d.caption = "Progress";
    d.borderStyle = BorderStyle::FixedSingle;
    d.minButton = false;
    d.maxButton = false;
    d.movable = false;
    d.startUpPosition = StartUpPosition::CenterScreen;
    d.clientWidth = 3870;
    d.clientHeight = 390;
    d.icon = pictures::IconA;
    d.controls = {
        {.kind = Kind::ProgressBar, .name = "ProgressBar1", .left = 0, .top = 0, .width = 3855, .height = 375,
         .min = 0, .max = 100},
    };
    return d;
}

}  // namespace

const FormDef& Form7Def() {
    // Made on first use only.
    static const FormDef def = make();
    return def;
}

}  // namespace resources
