// Bootcrest: the program on Windows.
#include "platform/services.h"
// The Windows headers come after the program's own declarations (see win32_services.h).
#include <windows.h>

#include "forms/app.h"
#include "resources/settings.h"
#include "win32/services/win32_services.h"
#include "win32/view/view.h"
#include "wizard/start.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    win32::Win32Services services;
    platform::setServices(&services);
    forms::App app(services, resources::kAppTitle);
    win32::View view(app, instance);
    app.dispatch([] { wizard::openInstructionsPage(); });
    return view.run();
}
