#pragma once
// The behaviour of the platform services that the windows rely on, written once and run against
// every implementation: natively against the fake, under Wine against the Win32 services.
//
// An implementation takes part through a World: its services plus the means to arrange what a
// test needs (files with attributes, a registry key with values, a program that starts and acts
// later), which the services themselves cannot do.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/services.h"

namespace contract {

struct Attributes {
    bool readOnly = false;
    bool hidden = false;
    bool system = false;
};

class World {
public:
    virtual ~World() = default;
    virtual platform::Services& services() = 0;

    // An empty directory of this test's own, without a trailing backslash.
    virtual std::string scratch() const = 0;
    virtual void makeDirectory(const std::string& path) = 0;
    virtual void writeFile(const std::string& path, const std::string& bytes) = 0;
    // The file's bytes; nothing when it does not exist.
    virtual std::optional<std::string> readFile(const std::string& path) = 0;
    virtual void setAttributes(const std::string& path, Attributes attributes) = 0;

    // A registry key of this test's own (empty at first) under a predefined root, and its values.
    virtual platform::reg::Key registryRoot() const = 0;
    virtual std::string registryKey() const = 0;
    virtual void setRegistryValue(const std::string& name, std::uint32_t type, const std::string& bytes) = 0;

    // A command line whose program, once started, waits a while (seconds where time is real) and
    // then creates `marker` holding the window style it was started with: "0" hidden, "1" normal.
    virtual std::string delayedMarkerCommand(const std::string& marker) = 0;
};

struct Implementation {
    std::string name;
    std::function<std::unique_ptr<World>()> make;
};

inline void PrintTo(const Implementation& implementation, std::ostream* out) { *out << implementation.name; }

inline std::string implementationName(const testing::TestParamInfo<Implementation>& info) {
    return info.param.name;
}

class ServicesContract : public testing::TestWithParam<Implementation> {
protected:
    void SetUp() override { world_ = GetParam().make(); }
    void TearDown() override { world_.reset(); }

    World& world() { return *world_; }
    platform::Services& services() { return world_->services(); }
    // A path in the scratch directory.
    std::string at(const std::string& relative) const { return world_->scratch() + "\\" + relative; }

private:
    std::unique_ptr<World> world_;
};

}  // namespace contract
