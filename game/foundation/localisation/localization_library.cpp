/*
 * Keeps a hash map and an ordered key list in step: a duplicate key changes neither, so the first
 * text stays.
 */
#include "game/foundation/localisation/localization_library.h"

bool LocalizationLibrary::TryAdd(std::string key, std::string text) {
    auto [it, added] = texts_.try_emplace(key, std::move(text));
    if (added) keys_.push_back(std::move(key));
    return added;
}

const std::string* LocalizationLibrary::Find(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}
