#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The device's hardware and system facts, as applied with Device::Apply.
class SystemInfo {
public:
    static std::string deviceUniqueIdentifier();
    static std::string deviceModel();
    static std::string deviceName();
    static std::string operatingSystem();
    // Megabytes.
    static int32_t systemMemorySize();
};

}  // namespace engine
