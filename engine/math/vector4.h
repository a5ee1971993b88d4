/*
 * Four floats with component-wise arithmetic, which convert from the smaller vectors by filling
 * the trailing components and back to them by dropping those components.
 */
#pragma once

#include <cmath>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// A 4D vector of floats (shader vector properties, texture scale and offset pairs).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Explicit, so that a Vector3 does not become a Vector4 unasked. A caller that needs w = 1 has
    // to pass it.
    constexpr explicit Vector4(const Vector3& v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // z and w keep their member initialisers, so both are 0.
    constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}

    static const Vector4 zero;
    static const Vector4 one;

    constexpr Vector3 xyz() const { return Vector3(x, y, z); }
    constexpr Vector2 xy() const { return Vector2(x, y); }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z + w * w); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
    }
    friend constexpr Vector4 operator*(const Vector4& v, float s) {
        return Vector4(v.x * s, v.y * s, v.z * s, v.w * s);
    }
    friend constexpr Vector4 operator*(float s, const Vector4& v) { return v * s; }
    // Compares floats exactly: 0 equals -0, and a vector with a NaN component is unequal even to
    // itself.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) = default;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
};

// Defined after the struct because a constexpr object needs a complete type, which Vector4 is not
// inside its own body.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace engine
