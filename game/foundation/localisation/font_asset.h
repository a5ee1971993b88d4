#pragma once

#include <string>

// A font as a resource: content registers one under its resource path
// (engine::Resources::Register<FontAsset>("Font/Thai", ...)); a text shows it by its name.
struct FontAsset {
    std::string name;
};
