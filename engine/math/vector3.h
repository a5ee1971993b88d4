#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

// A 3D vector of floats. The world is left-handed with Y up: forward is +Z, right is +X.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // z = 0, for the many places that pass an x and y only.
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction, or zero when the vector is shorter than 1e-5.
    Vector3 normalized() const {
        const float mag = magnitude();
        if (mag > kNormalizeEpsilon) return Vector3(x / mag, y / mag, z / mag);
        return Vector3();
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector3 operator-() const { return Vector3(-x, -y, -z); }
    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
        return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
    }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
    }
    friend constexpr Vector3 operator*(const Vector3& v, float s) {
        return Vector3(v.x * s, v.y * s, v.z * s);
    }
    friend constexpr Vector3 operator*(float s, const Vector3& v) {
        return Vector3(v.x * s, v.y * s, v.z * s);
    }
    friend constexpr Vector3 operator/(const Vector3& v, float s) {
        return Vector3(v.x / s, v.y / s, v.z / s);
    }
    // Exact comparison of the components.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) = default;

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return Vector3(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return Vector3(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
    }

    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    }
    // Steps from current towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        const Vector3 toTarget = target - current;
        const float sqrDistance = toTarget.sqrMagnitude();
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
    }
    // Unsigned angle between the two directions in degrees, 0 when either is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        // In double so that long vectors do not overflow the product of the lengths.
        const double denominator =
            std::sqrt(static_cast<double>(from.sqrMagnitude()) * static_cast<double>(to.sqrMagnitude()));
        if (denominator < kAngleEpsilon) return 0.0f;
        const double cosine = std::clamp(static_cast<double>(Dot(from, to)) / denominator, -1.0, 1.0);
        return static_cast<float>(std::acos(cosine)) * Mathf::Rad2Deg;
    }
    // Angle from `from` to `to` seen around `axis`, signed as the angle that AngleAxis about that axis
    // takes to turn one towards the other: SignedAngle(forward, right, up) = 90.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    // The part of v along onNormal; zero when onNormal is zero.
    static constexpr Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        const float sqrMag = Dot(onNormal, onNormal);
        if (sqrMag < Mathf::Epsilon) return Vector3();
        return onNormal * (Dot(v, onNormal) / sqrMag);
    }
    // v with its part along planeNormal removed.
    static constexpr Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        return v - Project(v, planeNormal);
    }
    // The direction mirrored by the plane of the (unit) normal.
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        const float sqrMag = v.sqrMagnitude();
        if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
        return v;
    }
    // Critically damped spring towards target (see Mathf::SmoothDamp); maxSpeed limits the length of
    // the velocity. A step with no elapsed time changes nothing.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);

    static constexpr float kNormalizeEpsilon = 1e-5f;
    static constexpr double kAngleEpsilon = 1e-15;
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

// Vector2 <-> Vector3: the xy plane, with z = 0 on the way up and z dropped on the way down.
constexpr Vector3 ToVector3(Vector2 v) {
    return Vector3(v.x, v.y, 0.0f);
}
constexpr Vector2 ToVector2(const Vector3& v) {
    return Vector2(v.x, v.y);
}

}  // namespace engine
