// drive: a command-line hand for the real program, used by scripts/screenshots.sh.
//   drive wait FORM [CONTROL]     waits until it is visible
//   drive click FORM CONTROL      clicks it
//   drive text FORM [CONTROL]     prints its text
//   drive close FORM              closes the window
// Exits 1 when the window or control is not there.
#include <cstdio>
#include <string>

#include "driver.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: drive wait|click|text|close FORM [CONTROL]\n");
        return 2;
    }
    const std::string verb = argv[1];
    const std::string form = argv[2];
    const std::string control = argc > 3 ? argv[3] : "";
    HWND hwnd = e2e::waitFor(form, control, verb == "wait", 20000);
    if (!hwnd) {
        std::fprintf(stderr, "drive: %s %s not found\n", form.c_str(), control.c_str());
        return 1;
    }
    if (verb == "click") e2e::click(hwnd);
    if (verb == "text") std::printf("%s\n", e2e::text(hwnd).c_str());
    if (verb == "close") e2e::close(hwnd);
    return 0;
}
