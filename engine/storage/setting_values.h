#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The type a stored setting was last written with. The numbers are the ones kept in the settings file.
enum class SettingType : int32_t { Int = 1, Float = 2, String = 3 };

// One stored value: exactly one of the three types.
using SettingValue = std::variant<int32_t, float, std::string>;

SettingType TypeOf(const SettingValue& value);

// The in-memory map of settings with the store's type rules: a key holds one value of one type, a read of
// another type finds nothing, and a write of another type replaces both value and type.
class SettingValues {
public:
    using Map = std::map<std::string, SettingValue, std::less<>>;

    std::optional<int32_t> FindInt(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;
    const std::string* FindString(std::string_view key) const;
    const SettingValue* Find(std::string_view key) const;

    void Set(std::string_view key, SettingValue value);
    bool Has(std::string_view key) const;
    // Returns whether the key was there.
    bool Erase(std::string_view key);
    void Clear() { values.clear(); }

    size_t Size() const { return values.size(); }
    const Map& Entries() const { return values; }

private:
    Map values;
};

}  // namespace engine
