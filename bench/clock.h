#pragma once
// One clock for the benchmark's programs: the performance counter in milliseconds, which is the
// same for every process of the machine.
#include <windows.h>

namespace bench {

inline double nowMs() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace bench
