#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/application.h"

namespace engine {

// The facts of the device the game believes it runs on. The app fills it from its options, tests
// from their fixture; the defaults describe a plain phone: a stable made-up unique identifier (the
// app gives each installation its own, see Device::InstallationIdentifier), "Android OS 13 / API-33",
// English, reachable over a local network.
struct DeviceConfig : ApplicationFacts {
    std::string deviceUniqueIdentifier = "5f2b8c1d9e3a4b6c7d8e9f0a1b2c3d4e";
    std::string deviceModel = "Generic Android Phone";
    std::string deviceName = "headless";
    std::string operatingSystem = "Android OS 13 / API-33";
    // Megabytes.
    int32_t systemMemorySize = 4096;
};

// Applies device facts to the running engine: Application (language, reachability, installer,
// identifier, platform, data path) and SystemInfo read them from here.
class Device {
public:
    static void Apply(const DeviceConfig& config);
    // The facts now in force: Application's own and the system facts applied to the current engine
    // (the defaults when none were).
    static DeviceConfig current();
    // The reachability changes while the game runs (a lost connection).
    static void SetInternetReachability(NetworkReachability reachability);

    // The unique identifier of this installation, kept in the stored settings under
    // kInstallationIdentifierKey: made at the first call from the system's random source (32 lower-case
    // hex digits) and saved at once, then read back on every later start. A stored value that is not such
    // an identifier (an edited setting) is replaced by a new one.
    static std::string InstallationIdentifier();
    // The same, with a copy of the identifier kept in the file `copyFile` beside the stored settings, so
    // that settings that are lost or moved aside (a damaged file) keep the installation's identifier, and
    // with it a guest's account: a store without an identifier takes the copy's; the copy is written
    // (whole or not at all) whenever it does not hold the identifier in use. An empty path keeps no copy.
    static std::string InstallationIdentifier(const std::filesystem::path& copyFile);
    static constexpr const char* kInstallationIdentifierKey = "Device_Unique_Identifier";
    // Where the copy is kept for the settings file `settingsFile`: beside it, named after it.
    static std::filesystem::path IdentifierCopyBeside(const std::filesystem::path& settingsFile);
    // The identifier in a copy file, if the file holds one.
    static std::optional<std::string> ReadIdentifierCopy(const std::filesystem::path& copyFile);
    // Writes the copy through a temporary file renamed over it, so that a process killed meanwhile leaves
    // the old copy or the new one, never a part. Returns whether the copy holds `id` now.
    static bool WriteIdentifierCopy(const std::filesystem::path& copyFile, std::string_view id);
    // A new random identifier of that form.
    static std::string NewIdentifier();
    static bool IsIdentifier(std::string_view text);
};

}  // namespace engine
