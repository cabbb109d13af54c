#pragma once
// The edit page: the chosen bitmap's name and preview, the paint program started on it, and the
// way on to the staging page once it has been started.
#include <string>

#include "work_page.h"

namespace wizard {

class Form3 : public WorkPage {
public:
    Form3();

    void op1_step() override;
    void op2_step() override;
    void op3_step() override;

    void Command1_Click();  // "OK": starts the paint program on the chosen bitmap
    void Command5_Click();  // "Update": reloads the preview
    void Command3_Click();  // "Next >"
    void Command2_Click();  // "< Previous"
    void Command4_Click();  // "Main"
    void Form_Unload(int& cancel) override;

    forms::Control& Label3 = ctl("Label3");      // the file name
    forms::Control& Image1 = ctl("Image1");      // the preview box
    forms::Control& Label14 = ctl("Label14");    // the stage flag
    forms::Control& Command1 = ctl("Command1");  // "OK"
    forms::Control& Command2 = ctl("Command2");  // "< Previous"
    forms::Control& Command3 = ctl("Command3");  // "Next >"
    forms::Control& Command4 = ctl("Command4");  // "Main"
    forms::Control& Command5 = ctl("Command5");  // "Update"

private:
    // The chosen bitmap by the wizard mode at the moment of the click: empty in mode 3.
    std::string clickTimeFileName() const;
    void enter(int mode, const std::string& fileName);
    void loadPreview(const std::string& fileName);
};

}  // namespace wizard
