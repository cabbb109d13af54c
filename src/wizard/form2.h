#pragma once
// The new-bitmap page: a name for the new logo, copied from the template bitmap.
#include "work_page.h"

namespace wizard {

class Form2 : public WorkPage {
public:
    Form2();

    void op1_step() override;
    void Form_Unload(int& cancel) override;

    forms::Control& Text1 = ctl("Text1");      // the name box
    forms::Control& Command4 = ctl("Command4");  // "OK"
    forms::Control& Label2 = ctl("Label2");      // the result label
    forms::Control& Label3 = ctl("Label3");      // the stage flag
};

}  // namespace wizard
