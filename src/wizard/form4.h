#pragma once
// The staging page: shows the chosen bitmap, stages it for the flash cycle (its "OK", the staging
// run in form4_staging.cpp) and hands over to the reboot page.
#include <cstdint>
#include <string>

#include "work_page.h"

namespace wizard {

class Form4 : public WorkPage {
public:
    Form4();

    // Each writes the step panel, marks "Create MS-DOS autoexec.bat" as the current step and
    // loads the chosen bitmap into the preview box.
    void op1_step() override;
    void op2_step() override;
    void op3_step() override;

    void Command1_Click();  // "OK": the staging run
    void Command2_Click();  // "< Previous"
    void Command3_Click();  // "Next >"
    void Form_Unload(int& cancel) override;

    forms::Control& Image1 = ctl("Image1");      // the preview box
    forms::Control& Command1 = ctl("Command1");  // "OK"
    forms::Control& Command2 = ctl("Command2");  // "< Previous"
    forms::Control& Command3 = ctl("Command3");  // "Next >"
    forms::Control& Command4 = ctl("Command4");  // "Main", never shown
    forms::Control& Label3 = ctl("Label3");      // the stage flag
    forms::ControlArray Shape1 = array("Shape1");  // the step marker: (0) row 4, (1) row 3

private:
    // The entry of the logo-pool page's list at its selected index; "" when none is selected.
    static std::string poolSelection();
    void markCurrentStep(int mode);
    void loadPreview(const std::string& fileName);
    void make_work_dirs();

    // The staging run's variables; they keep the values of the last run.
    std::string source_file;
    std::string target_file;
    std::int32_t copy_result = 0;
    std::string install_dir;
};

}  // namespace wizard
