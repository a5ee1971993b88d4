#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The texts of one language by text key, keeping the order in which the keys were added.
class LocalizationLibrary {
public:
    // Adds the text unless the key is already present; true when it was added.
    bool TryAdd(std::string key, std::string text);
    // The text of the key, or null when the key is not present.
    const std::string* Find(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }

    // The keys in the order they were added.
    const std::vector<std::string>& keys() const { return keys_; }
    size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts_;
    std::vector<std::string> keys_;
};
