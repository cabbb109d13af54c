/* A conditional move and an x87 compare into EFLAGS, the Pentium Pro's additions, written out so
   that no compiler flag can drop them. The check reads the file; nothing runs it. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command, int show) {
    (void)instance, (void)previous, (void)command, (void)show;
    __asm__ volatile("cmovne %eax, %edx\n\tfucomip %st(1), %st");
    return 0;
}
