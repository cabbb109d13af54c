// Test fixture standing in for biosprobe.exe on a machine with an Award BIOS:
// prints the vendor string the way biosprobe.exe does, without a line end.
#include <cstdio>

int main() {
    std::fputs("Award Software International, Inc.", stdout);
    return 0;
}
