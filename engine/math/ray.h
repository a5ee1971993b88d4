#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A half-line from an origin along a unit direction (a camera's pick ray, a ray cast).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward;

    constexpr Ray() = default;
    // The direction is normalised; a (nearly) zero direction stays zero.
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    // The point `distance` units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
