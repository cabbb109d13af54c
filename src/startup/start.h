#pragma once
// How the program opens: on the splash screen, which gives way to the About box and then the
// wizard's instructions page.

namespace startup {

void openSplashScreen();

}  // namespace startup
