/*
 * Builds one form that holds each kind of control the model knows, with fixed twip geometry,
 * captions, tab order and pictures, and a form class that binds those controls to named members.
 * everyControlDef returns the definition, and EveryControlForm passes it to the Form base. The
 * base's construction finishes before the members look their controls up by name. Tests derive
 * from the class to attach handlers, and the demo does the same to change a label on a click.
 */
#pragma once
// A window with every control kind, for the view's tests and its demo.
#include "forms/form.h"

namespace view_test {

// Positions and sizes are twips. A control with a container is placed relative to that container's
// client area, so Label5 at left 720 sits 720 twips inside Frame1, not inside the window.
inline forms::FormDef everyControlDef() {
    using namespace forms;
    FormDef d;
    d.name = "EveryControl";
    d.caption = "Every control";
    d.maxButton = false;
    // 9600 by 6000 twips is 640 by 400 pixels at 96 dpi, where a pixel is 15 twips.
    d.clientWidth = 9600;
    d.clientHeight = 6000;
    d.icon = "icon_a.ico";
    // Shape1's fill: the image test reads this blue back from the circle's centre.
    const Color blue = rgb(0, 0, 255);
    // Order matters beyond naming: among drawn controls a later entry lies above an earlier one,
    // as the z-order test checks for imgLogo over Image1. The tabIndex values 0 to 7 set the focus
    // order apart from list order.
    d.controls = {
        {.kind = Kind::Image, .name = "Image1", .left = 600, .top = 120, .width = 1455, .height = 1095,
         .picture = "logo.bmp", .stretch = true},
        {.kind = Kind::Frame, .name = "Frame1", .left = 360, .top = 1320, .width = 2055, .height = 3015,
         .caption = "Steps"},
        {.kind = Kind::Label, .name = "Label4", .index = 0, .container = "Frame1", .left = 120, .top = 240,
         .width = 495, .height = 255, .caption = "Step 1", .borderStyle = 1},
        {.kind = Kind::Label, .name = "Label5", .container = "Frame1", .left = 720, .top = 240, .width = 975,
         .height = 375, .caption = "Option 1 is chosen."},
        {.kind = Kind::Label, .name = "Label6", .container = "Frame1", .left = 120, .top = 600, .width = 495,
         .height = 255, .caption = "Step 2"},
        {.kind = Kind::Label, .name = "Label7", .container = "Frame1", .left = 720, .top = 600, .width = 1095,
         .height = 495, .caption = "Input new file name "},
        {.kind = Kind::Shape, .name = "Shape1", .left = 120, .top = 1560, .width = 255, .height = 135,
         .shape = ShapeKind::Circle, .filled = true, .fillColor = blue},
        {.kind = Kind::OptionButton, .name = "Option1", .left = 2760, .top = 120, .width = 1095, .height = 255,
         .caption = "Option1", .tabIndex = 0},
        {.kind = Kind::OptionButton, .name = "Option2", .left = 3960, .top = 120, .width = 1095, .height = 255,
         .caption = "Option2", .tabIndex = 1},
        {.kind = Kind::CheckBox, .name = "Check1", .left = 2760, .top = 480, .width = 255, .height = 255,
         .tabIndex = 2},
        {.kind = Kind::Label, .name = "Label1", .left = 3120, .top = 480, .width = 4000, .height = 255,
         .caption = "Read the text in the box below.", .foreColor = sys::Highlight, .backColor = sys::Menu},
        {.kind = Kind::TextBox, .name = "Text1", .left = 2760, .top = 840, .width = 4335, .height = 1455,
         .caption = "A read-only text with a vertical scroll bar. Its long lines wrap at the edge of the "
                    "box instead of scrolling sideways.\r\n\r\nLine 3\r\nLine 4\r\nLine 5\r\nLine 6\r\n"
                    "Line 7\r\nLine 8\r\nLine 9\r\nLine 10",
         .font = Font{"MS Sans Serif", 9.75, false}, .multiLine = true, .locked = true,
         .scrollBars = ScrollBars::Vertical, .tabIndex = 7},
        {.kind = Kind::TextBox, .name = "Text2", .left = 2760, .top = 2400, .width = 1500, .height = 315,
         .maxLength = 8, .tabIndex = 3},
        {.kind = Kind::FileListBox, .name = "File1", .left = 4440, .top = 2400, .width = 2655, .height = 1335,
         .tabIndex = 4},
        {.kind = Kind::CommandButton, .name = "Command1", .left = 2760, .top = 4560, .width = 975, .height = 375,
         .caption = "OK", .isDefault = true, .tabIndex = 5},
        {.kind = Kind::CommandButton, .name = "Command2", .left = 3960, .top = 4560, .width = 975, .height = 375,
         .caption = "Cancel", .isCancel = true, .tabIndex = 6},
        {.kind = Kind::PictureBox, .name = "picIcon", .left = 7320, .top = 120, .width = 540, .height = 540,
         .borderStyle = 1, .picture = "icon_a.ico"},
        {.kind = Kind::Image, .name = "imgLogo", .left = 7320, .top = 840, .width = 1455, .height = 1500,
         .picture = "icon_a.ico", .stretch = true},
        {.kind = Kind::Line, .name = "Line1", .index = 1, .left = 90, .top = 4425, .width = 9450, .height = 4425,
         .foreColor = rgb(128, 128, 128)},
        {.kind = Kind::ProgressBar, .name = "ProgressBar1", .left = 2760, .top = 3960, .width = 4335,
         .height = 255, .value = 40},
        {.kind = Kind::Timer, .name = "Timer1"},
    };
    return d;
}

class EveryControlForm : public forms::Form {
public:
    // The base is built from a fresh definition before any member below is initialized, which is
    // what lets each ctl or array call find its control.
    EveryControlForm() : Form(everyControlDef()) {}

    forms::Control& Image1 = ctl("Image1");
    forms::Control& Frame1 = ctl("Frame1");
    // Label4's definition carries an index, so it is taken as a control array; its element is
    // reached as Label4(0), and findControl names it "Label4(0)".
    forms::ControlArray Label4 = array("Label4");
    forms::Control& Label5 = ctl("Label5");
    forms::Control& Shape1 = ctl("Shape1");
    forms::Control& Option1 = ctl("Option1");
    forms::Control& Option2 = ctl("Option2");
    forms::Control& Check1 = ctl("Check1");
    forms::Control& Label1 = ctl("Label1");
    forms::Control& Text1 = ctl("Text1");
    forms::Control& Text2 = ctl("Text2");
    forms::Control& File1 = ctl("File1");
    forms::Control& Command1 = ctl("Command1");
    forms::Control& Command2 = ctl("Command2");
    forms::Control& picIcon = ctl("picIcon");
    // Line1 has index 1, so it is reached as Line1(1). For a line, width and height hold the
    // second end point (9450, 4425), and with that y equal to top the line is horizontal.
    forms::ControlArray Line1 = array("Line1");
    forms::Control& ProgressBar1 = ctl("ProgressBar1");
    // Timer1 has no geometry and, as the view test checks, no native window; its ticks still
    // arrive through the view's message pump.
    forms::Control& Timer1 = ctl("Timer1");
};

}  // namespace view_test
