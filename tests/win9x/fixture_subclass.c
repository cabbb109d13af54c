/* Imports SetWindowSubclass, which only comctl32 6 has. */
#include <windows.h>
#include <commctrl.h>

/* The callback passes every message on to the default procedure, so installing it changes nothing;
   it only has to match the signature that SetWindowSubclass takes. */
static LRESULT CALLBACK proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data) {
    (void)id, (void)data;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command, int show) {
    (void)instance, (void)previous, (void)command, (void)show;
    HWND button = CreateWindowExA(0, "BUTTON", "", 0, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    /* Exits 0 when the subclass is installed on the parentless button and 1 when SetWindowSubclass
       refuses it. */
    return SetWindowSubclass(button, proc, 0, 0) ? 0 : 1;
}
