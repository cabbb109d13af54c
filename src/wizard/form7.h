#pragma once
// The progress window: shown for an instant by the staging run; its bar stays empty.
#include "forms/form.h"

namespace wizard {

class Form7 : public forms::Form {
public:
    Form7();

    forms::Control& ProgressBar1 = ctl("ProgressBar1");
};

}  // namespace wizard
