#include "frm_splash.h"

#include "forms/app.h"
#include "frm_about.h"
#include "platform/services.h"
#include "resources/window_defs.h"
#include "start.h"

namespace startup {

std::string versionLine() {
    const platform::Version v = platform::services().AppVersion();
    return "Version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
}

void openSplashScreen() { forms::the<frmSplash>().show(); }

frmSplash::frmSplash() : forms::Form(resources::frmSplashDef()) {
    Frame1.Click = [this] { Frame1_Click(); };
    Timer1.Timer = [this] { Timer1_Timer(); };
}

void frmSplash::Form_Load() {
    lblVersion.setCaption(versionLine());
    lblProductName.setCaption(app().title());
}

// Any typed character, whatever it is, ends the splash screen; with no other window loaded the
// program ends with it.
void frmSplash::Form_KeyPress(int&) { app().unload(*this); }

void frmSplash::Frame1_Click() { app().unload(*this); }

// The splash screen goes first, taking its timer with it, so the tick comes only once; the
// program does not end in between, since it ends only after the event.
void frmSplash::Timer1_Timer() {
    app().unload(*this);
    forms::the<frmAbout>().show();
}

}  // namespace startup
