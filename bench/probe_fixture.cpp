// The benchmark's probe: started by the staged proj0000.bat with the install directory and a
// delay in milliseconds, it answers as on an Award BIOS once the delay has passed. The answer is
// written under another name and then renamed into place; the moment of the rename goes into
// probe-answered.txt in the install directory, where the benchmark reads it.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "clock.h"

namespace {

bool writeFile(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_probe <install directory> <delay in ms>\n");
        return 2;
    }
    const std::string install = argv[1];
    const std::string utility = install + "\\utility";
    Sleep(static_cast<DWORD>(std::atoi(argv[2])));

    const std::string draft = utility + "\\bversion.tmp";
    if (!writeFile(draft, "Award Modular BIOS v6.00PG\r\n")) return 1;
    const double answeredAt = bench::nowMs();
    if (!MoveFileA(draft.c_str(), (utility + "\\BVersion.txt").c_str())) return 1;
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%.3f", answeredAt);
    return writeFile(install + "\\probe-answered.txt", stamp) ? 0 : 1;
}
