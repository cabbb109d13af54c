#include "form5.h"

#include "form4.h"
#include "forms/app.h"
#include "platform/services.h"
#include "resources/window_defs.h"

namespace wizard {

Form5::Form5() : WorkPage(resources::Form5Def()) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

void Form5::op1_step() {
    WorkPage::op1_step();
    markCurrentStep(1);
    requestReboot();
}

void Form5::op2_step() {
    WorkPage::op2_step();
    markCurrentStep(2);
    requestReboot();
}

void Form5::op3_step() {
    WorkPage::op3_step();
    markCurrentStep(3);
    requestReboot();
}

// Row 5 (marker element 0) in modes 1 and 2, row 4 (element 1, and the border on "Step 4") in
// mode 3. "Step 5" keeps its stored border throughout.
void Form5::markCurrentStep(int mode) {
    const bool rowFour = mode == 3;
    Shape1(0).setVisible(!rowFour);
    Shape1(1).setVisible(rowFour);
    control("Label10").setBorderStyle(rowFour ? 1 : 0);
}

// Made without the shutdown privilege; the result is not looked at: should Windows not reboot,
// the page stays and "OK" asks again.
void Form5::requestReboot() { (void)platform::services().ExitWindowsEx(platform::EWX_REBOOT, 0); }

void Form5::Command1_Click() { requestReboot(); }

void Form5::Command2_Click() {
    hide();
    forms::the<Form4>().show();
}

// The recovery script itself, hidden, not through the command interpreter and not waited for.
void Form5::Command3_Click() {
    platform::services().Shell("c:\\temp\\BiosP\\utility\\recover.bat", platform::window_style::Hide);
    app().End();
}

void Form5::Form_Unload(int&) { app().End(); }

}  // namespace wizard
