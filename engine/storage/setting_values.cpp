/*
 * Keeps typed settings in an ordered map and finds them by key and type together, so callers share
 * one rule for mismatched types.
 */
#include "engine/storage/setting_values.h"

#include <utility>

namespace engine {

SettingType TypeOf(const SettingValue& value) {
    if (std::holds_alternative<int32_t>(value)) return SettingType::Int;
    if (std::holds_alternative<float>(value)) return SettingType::Float;
    return SettingType::String;
}

const SettingValue* SettingValues::Find(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

std::optional<int32_t> SettingValues::FindInt(std::string_view key) const {
    const SettingValue* value = Find(key);
    if (value == nullptr) return std::nullopt;
    // An entry of another type counts as absent: with 1.5 stored, FindInt gives nullopt rather
    // than 1.
    if (const auto* number = std::get_if<int32_t>(value)) return *number;
    return std::nullopt;
}

std::optional<float> SettingValues::FindFloat(std::string_view key) const {
    const SettingValue* value = Find(key);
    if (value == nullptr) return std::nullopt;
    if (const auto* number = std::get_if<float>(value)) return *number;
    return std::nullopt;
}

// The pointer aims into the map, so it must not be kept across a write or erase of the same key.
const std::string* SettingValues::FindString(std::string_view key) const {
    const SettingValue* value = Find(key);
    return value == nullptr ? nullptr : std::get_if<std::string>(value);
}

void SettingValues::Set(std::string_view key, SettingValue value) {
    const auto it = values.find(key);
    if (it != values.end()) {
        it->second = std::move(value);
    } else {
        // A std::string key is built only for a new entry; the lookup above compares the view
        // directly.
        values.emplace(std::string(key), std::move(value));
    }
}

bool SettingValues::Has(std::string_view key) const {
    return values.find(key) != values.end();
}

bool SettingValues::Erase(std::string_view key) {
    const auto it = values.find(key);
    if (it == values.end()) return false;
    values.erase(it);
    return true;
}

}  // namespace engine
