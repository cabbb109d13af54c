// The services contract against the in-memory Windows of the tests.
#include "services_contract.h"
#include "support/fake_services.h"

namespace contract {
namespace {

using testing_support::FakeServices;

// Gives the contract a world made of one FakeServices: every setup call writes straight into the
// fake, and readFile reports the fake's stored content for the path.
class FakeWorld final : public World {
public:
    // The scratch directory must exist before any test writes below it.
    FakeWorld() { fake_.makeDirectory(scratch()); }

    platform::Services& services() override { return fake_; }
    std::string scratch() const override { return "C:\\Scratch"; }
    void makeDirectory(const std::string& path) override { fake_.makeDirectory(path); }
    void writeFile(const std::string& path, const std::string& bytes) override { fake_.writeFile(path, bytes); }
    std::optional<std::string> readFile(const std::string& path) override { return fake_.fileContent(path); }
    void setAttributes(const std::string& path, Attributes a) override {
        fake_.setAttributes(path, {a.readOnly, a.hidden, a.system});
    }

    // A fixed root handle; setRegistryValue stores under this root and registryKey, the same pair
    // the tests then open through the services.
    platform::reg::Key registryRoot() const override { return 0x80000001u; }
    std::string registryKey() const override { return "Software\\BootcrestContract"; }
    void setRegistryValue(const std::string& name, std::uint32_t type, const std::string& bytes) override {
        fake_.setRegistryValue(registryRoot(), registryKey(), name, type, bytes);
    }

    // The marker appears at the third existence test after the start.
    std::string delayedMarkerCommand(const std::string& marker) override {
        const std::string commandLine = "C:\\Tools\\marker.exe \"" + marker + "\"";
        // The count starts only when Shell starts this exact command line; three existence tests
        // later the marker is written holding the window style Shell was given, just as the Win32
        // helper writes its own.
        fake_.onStart(commandLine, [this, marker](const testing_support::StartedProgram& program) {
            fake_.afterChecks(3, [this, marker, style = program.windowStyle] {
                fake_.writeFile(marker, std::to_string(style));
            });
        });
        return commandLine;
    }

private:
    FakeServices fake_;
};

INSTANTIATE_TEST_SUITE_P(Fake, ServicesContract,
                         testing::Values(Implementation{"Fake", [] { return std::make_unique<FakeWorld>(); }}),
                         implementationName);

}  // namespace
}  // namespace contract
