#pragma once
// The step panel of the wizard pages, its caption table by wizard mode, and the stage flags.
#include <string>

#include "forms/form.h"

namespace wizard {

// Writes a page's step panel for wizard mode 1, 2 or 3: the captions of rows 1 to 4, row 5's
// caption in modes 1 and 2, then the visibility of row 5 (hidden in mode 3, its caption kept).
// A page with a row-3 caption of its own gives it as `rowThree`.
void writeStepPanel(forms::Form& page, int mode, const char* rowThree = nullptr);

// A stage flag counts as set only when its caption is exactly "PASS".
bool flagIsSet(const forms::Control& flag);

constexpr const char* kFlagSet = "PASS";
constexpr const char* kFlagCleared = "NO";

}  // namespace wizard
