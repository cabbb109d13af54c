#pragma once
// The reboot page: asks Windows to reboot into the flash cycle as soon as it is entered.
#include "work_page.h"

namespace wizard {

class Form5 : public WorkPage {
public:
    Form5();

    // Each writes the step panel, marks the last step as the current one and asks for the reboot.
    void op1_step() override;
    void op2_step() override;
    void op3_step() override;

    void Command1_Click();  // "OK": asks for the reboot again
    void Command2_Click();  // "< Previous"
    void Command3_Click();  // "Exit": the recovery script, then the end
    void Form_Unload(int& cancel) override;

    forms::Control& Command1 = ctl("Command1");
    forms::Control& Command2 = ctl("Command2");
    forms::Control& Command3 = ctl("Command3");
    forms::Control& Label3 = ctl("Label3");        // the stage flag, only ever reset
    forms::ControlArray Shape1 = array("Shape1");  // the step marker: (0) row 5, (1) row 4

private:
    void markCurrentStep(int mode);
    void requestReboot();
};

}  // namespace wizard
