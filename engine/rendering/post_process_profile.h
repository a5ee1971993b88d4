#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace engine {

// One set of settings of the screen post-processing effect (bloom, colour grading, vignette...),
// as content describes it: named switches, numbers and colours. Headless, nothing reads them but
// tests and the effect that selects the profile.
struct PostProcessProfile {
    std::string name;
    std::map<std::string, bool, std::less<>> switches;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;

    PostProcessProfile() = default;
    explicit PostProcessProfile(std::string name_) : name(std::move(name_)) {}

    PostProcessProfile& SetSwitch(std::string key, bool on) {
        switches[std::move(key)] = on;
        return *this;
    }
    PostProcessProfile& SetFloat(std::string key, float value) {
        floats[std::move(key)] = value;
        return *this;
    }
    PostProcessProfile& SetColor(std::string key, const Color& value) {
        colors[std::move(key)] = value;
        return *this;
    }

    // Absent keys read as off, empty and empty.
    bool IsOn(std::string_view key) const {
        auto it = switches.find(key);
        return it != switches.end() && it->second;
    }
    std::optional<float> GetFloat(std::string_view key) const {
        auto it = floats.find(key);
        if (it == floats.end()) return std::nullopt;
        return it->second;
    }
    std::optional<Color> GetColor(std::string_view key) const {
        auto it = colors.find(key);
        if (it == colors.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace engine
