#pragma once

#include "engine/math/vector3.h"

// Bezier points for any parameter t, also slightly past 1.
inline engine::Vector3 CubicBezier(const engine::Vector3& p0, const engine::Vector3& p1,
                                   const engine::Vector3& p2, const engine::Vector3& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

inline engine::Vector3 QuadraticBezier(const engine::Vector3& p0, const engine::Vector3& p1,
                                       const engine::Vector3& p2, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

// d turned about the vertical axis by `degrees`.
engine::Vector3 TurnAboutUp(const engine::Vector3& d, float degrees);
