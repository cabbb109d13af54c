#pragma once
// The instructions page: the read-me text and three precautions to confirm before the main page.
#include "forms/form.h"

namespace wizard {

class Form8 : public forms::Form {
public:
    Form8();

    void Command1_Click();  // "Next"
    void Command2_Click();  // "Exit"
    void Form_Unload(int& cancel) override;
    void Form_Terminate() override;

    forms::Control& Check1 = ctl("Check1");
    forms::Control& Check2 = ctl("Check2");
    forms::Control& Check3 = ctl("Check3");
    forms::Control& Text1 = ctl("Text1");
    forms::Control& Command1 = ctl("Command1");
    forms::Control& Command2 = ctl("Command2");
};

}  // namespace wizard
