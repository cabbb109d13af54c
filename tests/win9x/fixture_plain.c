/* The smallest GUI program: it imports only what Windows 95/98 have. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command, int show) {
    (void)instance, (void)previous, (void)command, (void)show;
    return MessageBoxA(NULL, "plain", "fixture", MB_OK) == IDOK ? 0 : 1;
}
