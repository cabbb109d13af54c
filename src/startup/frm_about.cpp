#include "frm_about.h"

#include "forms/app.h"
#include "frm_splash.h"
#include "resources/window_defs.h"
#include "wizard/form8.h"

namespace startup {

frmAbout::frmAbout() : forms::Form(resources::frmAboutDef()) {
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
}

void frmAbout::Form_Load() {
    setCaption("About " + app().title());
    lblVersion.setCaption(versionLine());
    lblTitle.setCaption(app().title());
}

// The About box stays loaded, hidden, until the program ends; nothing shows it again.
void frmAbout::cmdOK_Click() {
    hide();
    forms::the<wizard::Form8>().show();
}

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::Form_Unload(int&) { app().End(); }

}  // namespace startup
