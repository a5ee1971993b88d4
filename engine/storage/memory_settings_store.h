#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/setting_values.h"
#include "engine/storage/settings_store.h"

namespace engine {

// Settings kept in memory only, for tests and for runs without a settings file. Save writes nothing; it
// counts the calls so that tests can check when the game asks for its settings to be written.
class MemorySettingsStore final : public SettingsStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    int32_t SaveCount() const { return saveCount; }
    const SettingValues& Values() const { return values; }

private:
    SettingValues values;
    int32_t saveCount = 0;
};

}  // namespace engine
