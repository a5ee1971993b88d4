/*
 * Forwards each settings call to the current store, looked up anew through Store, so a change of
 * binding takes effect at the next call.
 */
#include "engine/storage/player_prefs.h"

#include "engine/storage/memory_settings_store.h"
#include "engine/storage/settings_store.h"

namespace engine {

namespace {

SettingsStore* boundStore = nullptr;

}  // namespace

void PlayerPrefs::Bind(SettingsStore* store) {
    // Nothing is copied between stores: values set in the fallback before a bind are hidden by it
    // and show again after Bind(nullptr).
    boundStore = store;
}

MemorySettingsStore& PlayerPrefs::Fallback() {
    // Built on first use and kept until the program exits, so its values outlast binds and
    // unbinds.
    static MemorySettingsStore fallback;
    return fallback;
}

SettingsStore& PlayerPrefs::Store() {
    return boundStore != nullptr ? *boundStore : Fallback();
}

void PlayerPrefs::Forget(const SettingsStore* store) {
    // The comparison keeps a store that was already replaced by another from unbinding its
    // successor.
    if (boundStore == store) boundStore = nullptr;
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

bool PlayerPrefs::Save() {
    return Store().Save();
}

}  // namespace engine
