/*
 * Writes a page's five-row step panel from a caption table indexed by mode and row, and reads
 * stage flags by their caption. The captions go to Label5, Label7, Label9, Label11 and Label13,
 * while Label12 and Label13 together are shown only outside mode 3.
 */
#include "step_panel.h"

namespace wizard {

namespace {

// Rows 1 to 5 by mode; row 5 of mode 3 is never written.
const char* const kCaptions[3][5] = {
    {"Option 1 is chosen.", "Input new file name.", "Invoke MSPaint and edit the .bmp", "Create MS-DOS autoexec.bat",
     "Shut down and reboot."},
    {"Option 2 is chosen.", "Select a .bmp file", "Invoke MSPaint and edit the .bmp", "Create MS-DOS autoexec.bat",
     "Shut down and reboot."},
    {"Option 3 is chosen.", "Select a .bmp file.", "Create MS-DOS autoexec.bat", "Shut down and reboot.", nullptr},
};

const char* const kCaptionLabels[5] = {"Label5", "Label7", "Label9", "Label11", "Label13"};

}  // namespace

void writeStepPanel(forms::Form& page, int mode, const char* rowThree) {
    // mode must be 1, 2 or 3; mode 2, for example, reads kCaptions[1].
    const auto& captions = kCaptions[mode - 1];
    for (int row = 0; row < 4; ++row)
        page.control(kCaptionLabels[row]).setCaption(row == 2 && rowThree ? rowThree : captions[row]);
    const bool rowFiveShown = mode != 3;
    // Mode 3's null row-5 entry is never read; the label keeps its old caption and is only hidden.
    if (rowFiveShown) page.control("Label13").setCaption(captions[4]);
    page.control("Label12").setVisible(rowFiveShown);
    page.control("Label13").setVisible(rowFiveShown);
}

bool flagIsSet(const forms::Control& flag) { return flag.caption() == kFlagSet; }

}  // namespace wizard
