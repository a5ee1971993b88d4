#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

// A 2D vector of floats (screen and UI positions, ground-plane directions).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction, or zero when the vector is shorter than 1e-5.
    Vector2 normalized() const {
        const float mag = magnitude();
        if (mag > kNormalizeEpsilon) return Vector2(x / mag, y / mag);
        return Vector2();
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector2 operator-() const { return Vector2(-x, -y); }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return Vector2(a.x + b.x, a.y + b.y); }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y); }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return Vector2(v.x * s, v.y * s); }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return Vector2(v.x * s, v.y * s); }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return Vector2(v.x / s, v.y / s); }
    // Exact comparison of the components.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return Vector2(a.x * b.x, a.y * b.y); }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return Vector2(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return Vector2(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
    }
    // The vector turned a quarter turn counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return Vector2(-v.y, v.x); }

    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    }
    // Steps from current towards target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 toTarget = target - current;
        const float sqrDistance = toTarget.sqrMagnitude();
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    // Unsigned angle between the two directions in degrees, 0 when either is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        // In double so that long vectors do not overflow the product of the lengths.
        const double denominator =
            std::sqrt(static_cast<double>(from.sqrMagnitude()) * static_cast<double>(to.sqrMagnitude()));
        if (denominator < kAngleEpsilon) return 0.0f;
        const double cosine = std::clamp(static_cast<double>(Dot(from, to)) / denominator, -1.0, 1.0);
        return static_cast<float>(std::acos(cosine)) * Mathf::Rad2Deg;
    }
    // Angle from `from` to `to`, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) {
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sqrMag = v.sqrMagnitude();
        if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
        return v;
    }
    // Critically damped spring towards target (see Mathf::SmoothDamp); maxSpeed limits the length of
    // the velocity. A step with no elapsed time changes nothing.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    static constexpr float kNormalizeEpsilon = 1e-5f;
    static constexpr double kAngleEpsilon = 1e-15;
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
