#include "engine/platform/device.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <random>

#include "engine/platform/platform.h"
#include "engine/platform/platform_services.h"
#include "engine/storage/player_prefs.h"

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

std::string Device::NewIdentifier() {
    // An identity, not a game rule: the system's random source, never the engine's seeded generator.
    std::array<uint32_t, 4> words{};
    try {
        std::random_device source;
        for (uint32_t& word : words) word = source();
    } catch (const std::exception&) {
        // No random device: the clock and this call's address, spread over 128 bits.
        std::seed_seq seed{
            static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()),
            static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&words))};
        seed.generate(words.begin(), words.end());
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    id.reserve(32);
    for (const uint32_t word : words) {
        for (int shift = 28; shift >= 0; shift -= 4) id.push_back(kDigits[(word >> shift) & 0xFu]);
    }
    return id;
}

bool Device::IsIdentifier(std::string_view text) {
    if (text.size() != 32) return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string Device::InstallationIdentifier() {
    const std::string stored = PlayerPrefs::GetString(kInstallationIdentifierKey, "");
    if (IsIdentifier(stored)) return stored;
    const std::string id = NewIdentifier();
    PlayerPrefs::SetString(kInstallationIdentifierKey, id);
    PlayerPrefs::Save();
    return id;
}

}  // namespace engine
