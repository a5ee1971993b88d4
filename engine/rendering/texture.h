#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A picture as content names it (Resources::Register<Texture>): headless, its name and size.
struct Texture {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;

    Texture() = default;
    explicit Texture(std::string name_, int32_t width_ = 0, int32_t height_ = 0)
        : name(std::move(name_)), width(width_), height(height_) {}
};

}  // namespace engine
