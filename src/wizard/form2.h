#pragma once
// The new-bitmap page: a name for the new logo, copied from the template bitmap.
#include "work_page.h"

namespace wizard {

class Form2 : public WorkPage {
public:
    Form2();

    void op1_step() override;
    void Form_Unload(int& cancel) override;
    void Text1_KeyPress(int& keyAscii);  // the key filter of the name box
    void Text1_Change();                 // the same filter for text that arrives any other way
    void Command4_Click();  // "OK": the template bitmap copied into the logo pool under the name
    void Command2_Click();  // "Next >"
    void Command1_Click();  // "< Previous"
    void Command3_Click();  // "Main"

    forms::Control& Text1 = ctl("Text1");      // the name box
    forms::Control& Command4 = ctl("Command4");  // "OK"
    forms::Control& Label2 = ctl("Label2");      // the result label
    forms::Control& Label3 = ctl("Label3");      // the stage flag
    forms::Control& Command1 = ctl("Command1");  // "< Previous"
    forms::Control& Command2 = ctl("Command2");  // "Next >"
    forms::Control& Command3 = ctl("Command3");  // "Main"
};

}  // namespace wizard
