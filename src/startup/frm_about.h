#pragma once
// The About box: title, version line, description and the maker's logo. OK hands over to the
// wizard's instructions page; System Info starts the system-information program (sysinfo.cpp).
#include <string>

#include "forms/form.h"
#include "platform/services.h"

namespace startup {

class frmAbout : public forms::Form {
public:
    frmAbout();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Finds the system-information program through the registry and starts it, or tells the
    // user that it is unavailable.
    void StartSysInfo();
    // Reads the value `SubKeyRef` of the key `KeyName` under `KeyRoot` as text into `KeyVal`;
    // false when the key cannot be opened or the value cannot be read. A value of length 0
    // raises error 5.
    bool GetKeyValue(const platform::reg::Key& KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                     std::string& KeyVal);

    forms::Control& picIcon = ctl("picIcon");
    forms::Control& lblTitle = ctl("lblTitle");
    forms::Control& lblVersion = ctl("lblVersion");
    forms::Control& lblDescription = ctl("lblDescription");
    forms::ControlArray Line1 = array("Line1");
    forms::Control& cmdOK = ctl("cmdOK");
    forms::Control& lblDisclaimer = ctl("lblDisclaimer");
    forms::Control& cmdSysInfo = ctl("cmdSysInfo");
    forms::Control& Image1 = ctl("Image1");
};

}  // namespace startup
