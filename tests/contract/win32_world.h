#pragma once
// The Win32 services with a scratch directory under %TEMP% and a registry key under
// HKEY_CURRENT_USER\Software\BootcrestContract, both fresh for each test and removed after it.
#include "services_contract.h"
#include "win32/services/win32_services.h"

namespace contract {

class Win32World final : public World {
public:
    Win32World();
    ~Win32World() override;

    platform::Services& services() override { return services_; }
    std::string scratch() const override { return scratch_; }
    void makeDirectory(const std::string& path) override;
    void writeFile(const std::string& path, const std::string& bytes) override;
    std::optional<std::string> readFile(const std::string& path) override;
    void setAttributes(const std::string& path, Attributes attributes) override;

    platform::reg::Key registryRoot() const override { return 0x80000001u; }  // the current user
    std::string registryKey() const override { return key_; }
    void setRegistryValue(const std::string& name, std::uint32_t type, const std::string& bytes) override;

    // contract_marker_helper.exe beside the test, waiting two seconds.
    std::string delayedMarkerCommand(const std::string& marker) override;

private:
    win32::Win32Services services_;
    std::string scratch_;
    std::string key_;
};

}  // namespace contract
