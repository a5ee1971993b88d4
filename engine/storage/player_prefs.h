#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;
class MemorySettingsStore;

// The game's access to its stored settings: static calls over the store the engine binds. With no store
// bound, the calls go to a process-wide in-memory store, so settings code never meets a missing store.
// Main thread only.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    // Routes every call to `store` (not owned); nullptr returns to the in-memory fallback.
    static void Bind(SettingsStore* store);
    // The store the calls go to now: the bound one, or the fallback.
    static SettingsStore& Store();
    // The in-memory store used while nothing is bound.
    static MemorySettingsStore& Fallback();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

private:
    friend class SettingsStore;
    // Called by a store as it is destroyed: unbinds it if it is the bound one.
    static void Forget(const SettingsStore* store);
};

}  // namespace engine
