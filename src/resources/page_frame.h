#pragma once
// The frame that the main page and the five work pages share: the maker's logo picture, the
// "Steps" panel with its ten labels, and the step marker beside it.
#include <string>
#include <vector>

#include "forms/definition.h"

namespace resources {

struct PageFrame {
    std::string logoName;      // "Image1" or "Image2"
    int currentRow;            // the row whose step label has the single-line border (1..5)
    bool wideMarker;           // 375 wide at left 0; otherwise 255 wide at left 120
    std::vector<int> markerRows;  // one row: a single Shape1; two rows: Shape1(0) and Shape1(1)
    int row2CaptionHeight = 375;  // the main page's row-2 caption box is taller
};

// The frame's controls, in the order they are created.
std::vector<forms::ControlDef> pageFrameControls(const PageFrame& frame);

// The stored captions of the step panel, shown until the panel is first written.
extern const char* const kStoredStepCaptions[5];

// The pictures stored with the window definitions.
namespace pictures {
constexpr const char* Logo = "logo.bmp";
constexpr const char* Separator = "separator.bmp";
constexpr const char* Placeholder = "placeholder.bmp";
constexpr const char* IconA = "icon_a.ico";
constexpr const char* IconB = "icon_b.ico";
}  // namespace pictures

// Fonts the windows use besides their default.
forms::Font timesBold(double size);

// The work pages' window: sizable, minimise button, no maximise button, centred, 6255 x 4365.
forms::FormDef workPage(const std::string& name, const std::string& caption);

}  // namespace resources
