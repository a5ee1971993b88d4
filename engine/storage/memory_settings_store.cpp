/*
 * Serves settings from a typed map in memory, where a read gives the caller's default when the key
 * is absent or holds another type, and a write replaces both value and type.
 */
#include "engine/storage/memory_settings_store.h"

namespace engine {

int32_t MemorySettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return values.FindInt(key).value_or(defaultValue);
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    // A key set with SetInt to 3 gives the default here, not 3.0, because FindFloat does not
    // convert.
    return values.FindFloat(key).value_or(defaultValue);
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* text = values.FindString(key);
    // Returns a copy, so the text stays valid after later writes.
    return text != nullptr ? *text : std::string(defaultValue);
}

void MemorySettingsStore::SetInt(std::string_view key, int32_t value) {
    values.Set(key, value);
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    values.Set(key, value);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    values.Set(key, std::string(value));
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
    return values.Has(key);
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    values.Erase(key);
}

void MemorySettingsStore::DeleteAll() {
    values.Clear();
}

bool MemorySettingsStore::Save() {
    ++saveCount;
    return true;
}

}  // namespace engine
