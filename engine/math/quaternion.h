#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A rotation as a unit quaternion (x, y, z imaginary, w real). Angles are in degrees; a positive
// angle about an axis turns the way the left-handed, Y-up world expects: Euler(0, 90, 0) turns
// forward (0, 0, 1) to right (1, 0, 0), Euler(90, 0, 0) turns forward to down (0, -1, 0).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // Rotation by z degrees about Z, then x about X, then y about Y (q = qy * qx * qz).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The Euler angles of this rotation, each in [0, 360). X is kept in [-90, 90] (as 270..360 for
    // negative values); at X = +-90 the whole turn about the vertical goes to Y and Z reads 0.
    Vector3 eulerAngles() const;

    // Rotation of angle degrees about axis; identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The angle (degrees, [0, 360)) and unit axis of this rotation; axis right for identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Rotation whose forward is `forward` and whose up lies in the plane of `forward` and `upwards`.
    // A zero forward gives identity; an up parallel to forward gives the shortest turn of forward onto it.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    // The shortest rotation that turns direction `from` onto direction `to`; identity for a zero vector.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Component-wise interpolation along the shorter arc, normalised; t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // The inverse rotation (the conjugate of a unit quaternion); identity for a zero quaternion.
    static Quaternion Inverse(const Quaternion& q);
    // Angle in degrees between two rotations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Unit length copy; identity when the quaternion is (nearly) zero.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // The same rotation within 1e-6 in the dot product (a quaternion and its negative are equal).
    static bool ApproximatelyEqual(const Quaternion& a, const Quaternion& b);

    // Composition: (a * b) * v rotates v by b first, then by a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return Quaternion(
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
    }
    Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
    // Rotation of a point or direction.
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
        const Vector3 u(q.x, q.y, q.z);
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    // Exact comparison of the components; see ApproximatelyEqual for the same rotation.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) = default;
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
