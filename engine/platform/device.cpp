#include "engine/platform/device.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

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
    return InstallationIdentifier(std::filesystem::path());
}

std::string Device::InstallationIdentifier(const std::filesystem::path& copyFile) {
    const std::string stored = PlayerPrefs::GetString(kInstallationIdentifierKey, "");
    std::optional<std::string> copy;
    if (!copyFile.empty()) copy = ReadIdentifierCopy(copyFile);
    std::string id;
    if (IsIdentifier(stored)) {
        // The stored settings are what the account was made with: they win over a copy that differs.
        id = stored;
    } else {
        id = copy ? *copy : NewIdentifier();
        PlayerPrefs::SetString(kInstallationIdentifierKey, id);
        PlayerPrefs::Save();
    }
    if (!copyFile.empty() && copy != id) WriteIdentifierCopy(copyFile, id);
    return id;
}

std::filesystem::path Device::IdentifierCopyBeside(const std::filesystem::path& settingsFile) {
    std::filesystem::path copy = settingsFile;
    copy += ".device-id";
    return copy;
}

std::optional<std::string> Device::ReadIdentifierCopy(const std::filesystem::path& copyFile) {
    std::FILE* file = std::fopen(copyFile.c_str(), "rb");
    if (!file) return std::nullopt;
    // An identifier and a line end; anything longer is not a copy this code wrote.
    char buffer[64];
    const size_t length = std::fread(buffer, 1, sizeof(buffer), file);
    std::fclose(file);
    std::string_view text(buffer, length);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (!IsIdentifier(text)) return std::nullopt;
    return std::string(text);
}

bool Device::WriteIdentifierCopy(const std::filesystem::path& copyFile, std::string_view id) {
    std::filesystem::path temporary = copyFile;
    temporary += ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return false;
    const std::string line = std::string(id) + "\n";
    bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size() && std::fflush(file) == 0;
#if defined(__unix__) || defined(__APPLE__)
    // On the disk before the rename makes it the copy.
    written = written && ::fsync(::fileno(file)) == 0;
#endif
    written = std::fclose(file) == 0 && written;
    std::error_code error;
    if (written) std::filesystem::rename(temporary, copyFile, error);
    if (!written || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
