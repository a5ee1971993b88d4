#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

enum class NavMeshPathStatus : int32_t {
    // The path reaches the target.
    PathComplete = 0,
    // The target cannot be reached; the path ends at the reachable point closest to it.
    PathPartial = 1,
    // No path: an end is off the mesh, or there is no mesh.
    PathInvalid = 2,
};

// A path over the mesh as its corner points, from the start to the end.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Sum of the corner-to-corner lengths.
    float Length() const {
        float length = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace engine
