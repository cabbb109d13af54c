#pragma once
// The splash screen: the program's first window. It shows the title, the version line, the
// platform and the maker for three seconds, then gives way to the About box; a typed key or a
// click on the bare frame before that ends the program.
#include <string>

#include "forms/form.h"

namespace startup {

// "Version " and the program's major, minor and revision numbers in decimal, dot-separated:
// the version line of the splash screen and the About box.
std::string versionLine();

class frmSplash : public forms::Form {
public:
    frmSplash();

    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Frame1_Click();
    void Timer1_Timer();

    forms::Control& Frame1 = ctl("Frame1");
    forms::Control& Timer1 = ctl("Timer1");
    forms::Control& imgLogo = ctl("imgLogo");
    forms::Control& lblProductName = ctl("lblProductName");
    forms::Control& lblCompanyProduct = ctl("lblCompanyProduct");
    forms::Control& lblPlatform = ctl("lblPlatform");
    forms::Control& lblVersion = ctl("lblVersion");
    forms::Control& lblCompany = ctl("lblCompany");
};

}  // namespace startup
