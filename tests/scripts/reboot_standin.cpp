// Test fixture standing in for reboot.com in the work directory: Wine cannot
// run the real-mode program, so the cycle's tests put this one under its name.
// It records that the cycle asked for the restart by creating c:\rebooted.txt.
#include <cstdio>

int main() {
    std::FILE* marker = std::fopen("c:\\rebooted.txt", "w");
    if (!marker) return 1;
    std::fputs("restart asked for\n", marker);
    return std::fclose(marker) == 0 ? 0 : 1;
}
