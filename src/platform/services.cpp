#include "services.h"

namespace platform {

namespace {
Services* g_services = nullptr;
}

Services& services() { return *g_services; }
void setServices(Services* s) { g_services = s; }

}  // namespace platform
