#pragma once

#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

// The result of a mesh query (SamplePosition, Raycast, FindClosestEdge). When nothing was found `hit`
// is false and position and distance read infinity.
struct NavMeshHit {
    Vector3 position{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    Vector3 normal;
    float distance = Mathf::Infinity;
    // Area bit of the polygon found (bit n for area n), 0 when none.
    int32_t mask = 0;
    bool hit = false;
};

}  // namespace engine
