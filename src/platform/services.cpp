/*
 * Keeps the process-wide services and derives an install directory.
 */
#include "services.h"

namespace platform {

namespace {
Services* g_services = nullptr;
}

std::string installDirectory(const std::string& executablePath) {
    const size_t separator = executablePath.find_last_of("\\/");
    if (separator == std::string::npos) return {};
    return executablePath.substr(0, separator);
}

// Dereferences unchecked: setServices must have been given a live object first.
Services& services() { return *g_services; }
void setServices(Services* s) { g_services = s; }

}  // namespace platform
