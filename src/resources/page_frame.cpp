/*
 * Builds the parts that the main page and the work pages share. workPage gives the bare window
 * definition. pageFrameControls gives the logo, the Steps frame and the markers, laid out from the
 * kRows table. A PageFrame chooses the logo's name, the bordered step label, the marker's width
 * and the rows that get a marker. Caption labels start with kStoredStepCaptions, row i + 1 taking
 * entry i.
 */
#include "page_frame.h"

using namespace forms;

namespace resources {

const char* const kStoredStepCaptions[5] = {
    "Option 1 is chosen.",
    "Input new file name ",
    "Invoke MSPaint and create the .bmp",
    "Create MS-DOS autoexec.bat.",
    "Shunt down and reboot",
};

namespace {

constexpr int kFrameLeft = 360;
// Also added to a row's top to place the markers, which sit outside Frame1: row 3 gives 1320 + 960
// = 2280.
constexpr int kFrameTop = 1320;

struct Row {
    const char* stepLabel;
    // 0 only for Label4; -1, as for a lone Shape1 below, gives the label no index.
    int stepIndex;
    const char* stepText;
    int stepWidth;
    const char* captionLabel;
    int top;
    int captionWidth;
    int captionHeight;
};

// Each top clears the row above: row 3's caption ends at 960 + 795 = 1755, and row 4 starts at
// 1800.
const Row kRows[5] = {
    {"Label4", 0, "Step 1", 495, "Label5", 240, 975, 375},
    {"Label6", -1, "Step 2", 615, "Label7", 600, 1095, 375},
    {"Label8", -1, "Step 3", 615, "Label9", 960, 1020, 795},
    {"Label10", -1, "Step 4", 615, "Label11", 1800, 1215, 615},
    {"Label12", -1, "Step 5", 615, "Label13", 2520, 975, 375},
};

}  // namespace

Font timesBold(double size) { return Font{"Times New Roman", size, true}; }

std::vector<ControlDef> pageFrameControls(const PageFrame& frame) {
    std::vector<ControlDef> c;
    c.push_back({.kind = Kind::Image, .name = frame.logoName, .left = 600, .top = 120, .width = 1455,
                 .height = 1095, .picture = pictures::Logo, .stretch = true});
    c.push_back({.kind = Kind::Frame, .name = "Frame1", .left = kFrameLeft, .top = kFrameTop, .width = 2055,
                 .height = 3015, .caption = "Steps"});
    for (int i = 0; i < 5; ++i) {
        const Row& r = kRows[i];
        const int height = (i == 1) ? frame.row2CaptionHeight : r.captionHeight;
        // The step label of row currentRow gets borderStyle 1: currentRow 3 borders Label8; a
        // value outside 1..5 borders none.
        c.push_back({.kind = Kind::Label, .name = r.stepLabel, .index = r.stepIndex, .container = "Frame1",
                     .left = 120, .top = r.top, .width = r.stepWidth, .height = 255, .caption = r.stepText,
                     .borderStyle = (i + 1 == frame.currentRow) ? 1 : 0});
        c.push_back({.kind = Kind::Label, .name = r.captionLabel, .container = "Frame1", .left = 720, .top = r.top,
                     .width = r.captionWidth, .height = height, .caption = kStoredStepCaptions[i]});
    }
    const bool isArray = frame.markerRows.size() > 1;
    for (size_t e = 0; e < frame.markerRows.size(); ++e) {
        const int row = frame.markerRows[e];
        c.push_back({.kind = Kind::Shape, .name = "Shape1", .index = isArray ? static_cast<int>(e) : -1,
                     .left = frame.wideMarker ? 0 : 120, .top = kFrameTop + kRows[row - 1].top,
                     .width = frame.wideMarker ? 375 : 255, .height = 135, .shape = ShapeKind::Circle,
                     .filled = true, .fillColor = rgb(0, 0, 255)});
    }
    return c;
}

FormDef workPage(const std::string& name, const std::string& caption) {
    FormDef d;
    d.name = name;
    d.caption = caption;
    d.borderStyle = BorderStyle::Sizable;
    d.minButton = true;
    d.maxButton = false;
    d.showInTaskbar = true;
    d.startUpPosition = StartUpPosition::CenterScreen;
    d.clientWidth = 6255;
    d.clientHeight = 4365;
    d.icon = pictures::IconA;
    return d;
}

}  // namespace resources
