#pragma once
// The main page: the three wizard modes, the BIOS-type probe behind "OK", and "<<".
#include "forms/form.h"

namespace wizard {

class Form1 : public forms::Form {
public:
    Form1();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Command1_Click();  // "OK": the BIOS-type probe, then the first work page of the mode
    void Command2_Click();  // "<<"
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();

    forms::Control& Option1 = ctl("Option1");
    forms::Control& Option2 = ctl("Option2");
    forms::Control& Option3 = ctl("Option3");
    forms::Control& Command1 = ctl("Command1");
    forms::Control& Command2 = ctl("Command2");

private:
    void clearStageFlags();
};

}  // namespace wizard
