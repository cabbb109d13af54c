#include "processor_time.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace bench {

namespace {

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The numeric entries of a directory.
template <class Visit>
void forEachNumbered(const std::string& directory, Visit visit) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((directory + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            visit(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// Under Wine each Windows process is a Linux process whose first argument is its executable's
// Windows path. The highest process number is the newest such process.
std::string linuxTasksOf(const std::string& imagePath) {
    const std::string wanted = lowered(imagePath);
    long newest = -1;
    forEachNumbered("Z:\\proc", [&](const std::string& pid) {
        std::ifstream cmdline("Z:\\proc\\" + pid + "\\cmdline", std::ios::binary);
        std::string first;
        std::getline(cmdline, first, '\0');
        if (lowered(first) == wanted) newest = std::max(newest, std::atol(pid.c_str()));
    });
    return newest < 0 ? "" : "Z:\\proc\\" + std::to_string(newest) + "\\task";
}

double fileTimeMs(const FILETIME& t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
}

}  // namespace

// Wine's GetProcessTimes does not give another process's own time; Linux's scheduler keeps it
// exactly, per thread, in nanoseconds (the first field of task/<tid>/schedstat).
ProcessorTime::ProcessorTime(HANDLE process, const std::string& imagePath)
    : process_(process), linuxTasks_(linuxTasksOf(imagePath)) {}

double ProcessorTime::ms() const {
    if (linuxTasks_.empty()) {
        FILETIME created, exited, kernel, user;
        if (!GetProcessTimes(process_, &created, &exited, &kernel, &user)) return -1;
        return fileTimeMs(kernel) + fileTimeMs(user);
    }
    double ns = 0;
    bool any = false;
    forEachNumbered(linuxTasks_, [&](const std::string& tid) {
        std::ifstream schedstat(linuxTasks_ + "\\" + tid + "\\schedstat");
        double running = 0;
        if (schedstat >> running) {
            ns += running;
            any = true;
        }
    });
    return any ? ns / 1e6 : -1;
}

}  // namespace bench
