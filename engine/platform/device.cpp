#include "engine/platform/device.h"

#include "engine/platform/platform.h"
#include "engine/platform/platform_services.h"

namespace engine {

void Device::Apply(const DeviceConfig& config) {
    Platform::Services().ApplyDevice(config);
}

DeviceConfig Device::current() {
    const PlatformServices* services = Platform::Find();
    DeviceConfig config = services ? services->device() : DeviceConfig();
    static_cast<ApplicationFacts&>(config) = Application::facts();
    return config;
}

void Device::SetInternetReachability(NetworkReachability reachability) {
    ApplicationFacts facts = Application::facts();
    facts.internetReachability = reachability;
    Application::SetFacts(std::move(facts));
}

}  // namespace engine
