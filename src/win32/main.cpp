// Bootcrest: the program on Windows.
// The program's declarations come before the Windows headers (see win32_services.h).
#include "platform/services.h"
#include "win32/services/win32_services.h"

#include <windows.h>

#include "forms/app.h"
#include "resources/settings.h"
#include "win32/view/view.h"
#include "startup/start.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    win32::Win32Services services;
    platform::setServices(&services);
    forms::App app(services, resources::kAppTitle);
    win32::View view(app, instance);
    app.dispatch([] { startup::openSplashScreen(); });
    return view.run();
}
