/*
 * Answers each query with a copy of one field of the device configuration, read from the platform
 * services on every call. When Platform::Find gives null, a single default-constructed
 * configuration answers instead, so no query needs running services.
 */
#include "engine/platform/system_info.h"

#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_services.h"

namespace engine {

namespace {
const DeviceConfig& Facts() {
    static const DeviceConfig defaults;
    const PlatformServices* services = Platform::Find();
    return services ? services->device() : defaults;
}
}  // namespace

std::string SystemInfo::deviceUniqueIdentifier() {
    return Facts().deviceUniqueIdentifier;
}
std::string SystemInfo::deviceModel() {
    return Facts().deviceModel;
}
std::string SystemInfo::deviceName() {
    return Facts().deviceName;
}
std::string SystemInfo::operatingSystem() {
    return Facts().operatingSystem;
}
int32_t SystemInfo::systemMemorySize() {
    return Facts().systemMemorySize;
}

}  // namespace engine
