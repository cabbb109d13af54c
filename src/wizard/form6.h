#pragma once
// The logo-pool page: picks the chosen bitmap from the logo pool.
#include "work_page.h"

namespace wizard {

class Form6 : public WorkPage {
public:
    Form6();

    void op2_step() override;
    void File1_Click();
    void Command3_Click();  // "Next >"
    void Command2_Click();  // "< Previous"
    void Command4_Click();  // "Main"

    forms::Control& File1 = ctl("File1");    // the pool selection
    forms::ControlArray Image1 = array("Image1");  // the preview box, Image1(0)
    forms::Control& Label2 = ctl("Label2");  // the stage flag
    forms::Control& Command2 = ctl("Command2");  // "< Previous"
    forms::Control& Command3 = ctl("Command3");  // "Next >"
    forms::Control& Command4 = ctl("Command4");  // "Main"

private:
};

}  // namespace wizard
