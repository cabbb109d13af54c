// The services contract against the Win32 services, run under Wine.
#include "services_contract.h"
#include "win32_world.h"

namespace contract {
namespace {

INSTANTIATE_TEST_SUITE_P(Win32, ServicesContract,
                         testing::Values(Implementation{"Win32", [] { return std::make_unique<Win32World>(); }}),
                         implementationName);

}  // namespace
}  // namespace contract
