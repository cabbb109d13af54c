/* One SSE instruction, written out so that no compiler flag can drop it. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command, int show) {
    (void)instance, (void)previous, (void)command, (void)show;
    __asm__ volatile("xorps %xmm1, %xmm1");
    return 0;
}
