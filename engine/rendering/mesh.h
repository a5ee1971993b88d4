#pragma once

#include <cstdint>
#include <string>

#include "engine/math/bounds.h"

namespace engine {

// A mesh as content names it (Resources::Register<Mesh>): headless, its name, size and bounds.
struct Mesh {
    std::string name;
    int32_t vertexCount = 0;
    Bounds bounds;
    // For a mesh baked from a skinned renderer: how often it was baked.
    int32_t bakeCount = 0;

    Mesh() = default;
    explicit Mesh(std::string name_, int32_t vertexCount_ = 0)
        : name(std::move(name_)), vertexCount(vertexCount_) {}
};

}  // namespace engine
