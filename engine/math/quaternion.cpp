/*
 * Converts rotations between quaternions, Euler angles, axis-angle pairs and direction vectors,
 * then blends and compares them. Normalize is the common last step for the basis conversion, the
 * half-way quaternion and both interpolations, so a raw result may have any length and a near-zero
 * one becomes identity. As q and -q are the same rotation, the blends flip a sign and the
 * comparisons take the absolute dot product. No state is kept between calls.
 */
#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// An angle in radians as degrees in [0, 360), with no -0 and no 360 left after rounding to float.
float WrapDegrees(double radians) {
    // fmod keeps the sign of its input: -90 stays -90 and is lifted to 270. A tiny negative such
    // as -1e-9 lands just below 360 and rounds up to 360 as a float, so the last test has to
    // follow the cast.
    double degrees = std::fmod(radians * kRadToDeg, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    float result = static_cast<float>(degrees);
    if (result >= 360.0f || result == 0.0f) result = 0.0f;
    return result;
}

// The quaternion of a rotation matrix given by its columns (the images of right, up and forward).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Divide by the largest of the four candidates for accuracy.
    if (trace > 0.0) {
        // In each branch s is four times the component read back as 0.25 * s; a positive trace
        // means w is large enough to divide by.
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        // Half a turn about Y has the diagonal (-1, 1, -1): the trace is -1, s is 4, and the
        // result is (0, 1, 0, 0).
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(Quaternion(static_cast<float>(qx), static_cast<float>(qy),
                                            static_cast<float>(qz), static_cast<float>(qw)));
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Quaternions hold half angles: for Euler(0, 90, 0) hy is 45 degrees, giving (0, 0.7071, 0,
    // 0.7071).
    const double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz written out.
    return Quaternion(
        static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
        static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz));
}

Vector3 Quaternion::eulerAngles() const {
    // Dividing by the length first lets a quaternion of any scale give the same angles.
    const double n = std::sqrt(double{x} * x + double{y} * y + double{z} * z + double{w} * w);
    if (n < 1e-12) return Vector3::zero;
    const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;

    // The rotation matrix is Ry(b) * Rx(a) * Rz(c); the entries used here:
    //   m12 = -sin a, m02 = sin b cos a, m22 = cos b cos a, m10 = cos a sin c, m11 = cos a cos c.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // Rounding can push the sine just past 1. cosA is a length and so never negative, which keeps
    // a within -90 to 90 degrees.
    const double sinA = std::clamp(-m12, -1.0, 1.0);
    const double cosA = std::sqrt(m02 * m02 + m22 * m22);
    const double a = std::atan2(sinA, cosA);
    double b, c;
    // When cos a vanishes, so do m02, m22, m10 and m11, and atan2 would read only rounding noise;
    // m20 and m00 still carry the turn.
    if (cosA > 1e-6) {
        b = std::atan2(m02, m22);
        c = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis. Put it all in Y.
        b = std::atan2(-m20, m00);
        c = 0.0;
    }
    return Vector3(WrapDegrees(a), WrapDegrees(b), WrapDegrees(c));
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const double length =
        std::sqrt(double{axis.x} * axis.x + double{axis.y} * axis.y + double{axis.z} * axis.z);
    if (length < 1e-6) return identity;
    const double half = angle * kDegToRad * 0.5;
    // Dividing by the length here spares the caller a unit axis: 90 degrees about (0, 2, 0) gives
    // y = 2 * 0.3536 = 0.7071.
    const double s = std::sin(half) / length;
    return Quaternion(static_cast<float>(axis.x * s), static_cast<float>(axis.y * s),
                      static_cast<float>(axis.z * s), static_cast<float>(std::cos(half)));
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = normalized();
    const double vectorLength = std::sqrt(double{q.x} * q.x + double{q.y} * q.y + double{q.z} * q.z);
    if (vectorLength < 1e-7) {
        angle = 0.0f;
        axis = Vector3::right;
        return;
    }
    // The half angle spans 0 to 180 degrees, so a negative w reads as more than half a turn: (0,
    // 0.7071, 0, -0.7071) is 270 degrees about up.
    angle = WrapDegrees(2.0 * std::atan2(vectorLength, static_cast<double>(q.w)));
    axis = Vector3(static_cast<float>(q.x / vectorLength), static_cast<float>(q.y / vectorLength),
                   static_cast<float>(q.z / vectorLength));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    // The operand order sets the handedness: up cross forward is right. Swapped operands would
    // mirror the basis, which no quaternion can represent.
    const Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
    // f and r are unit length and square to each other, so u needs no normalising.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.normalized();
    const Vector3 t = to.normalized();
    if (f == Vector3::zero || t == Vector3::zero) return identity;
    const float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity;
    // The cross product nearly vanishes here and 1 + d nears 0, so the half-way formula would have
    // no usable axis.
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis square to `from`.
        Vector3 axis = Vector3::Cross(f, Vector3::right);
        // A `from` along right gives no cross product with right, but up is then square to it.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(f, Vector3::up);
        axis.Normalize();
        return Quaternion(axis.x, axis.y, axis.z, 0.0f);
    }
    // Half-way quaternion: the vector part is the cross product, the real part 1 + cos.
    const Vector3 c = Vector3::Cross(f, t);
    // Forward to right gives c = (0, 1, 0) and d = 0; normalising (0, 1, 0, 1) yields 90 degrees
    // about Y.
    return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double cosine = Dot(a, b);
    double sign = 1.0;
    if (cosine < 0.0) {  // take the shorter arc
        cosine = -cosine;
        sign = -1.0;
    }
    double wa, wb;
    // This branch also keeps the division away from a vanishing sine, and acos away from a cosine
    // rounded above 1.
    if (cosine > 0.9995) {
        // Nearly the same rotation: the arc is a line.
        wa = 1.0 - t;
        wb = t * sign;
    } else {
        const double theta = std::acos(cosine);
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s * sign;
    }
    return Normalize(
        Quaternion(static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                   static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize(
        Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Angle reads 0 for nearly equal rotations too, so this both snaps to the target and avoids
    // dividing by zero.
    if (angle == 0.0f) return to;
    const float t = maxDegreesDelta / angle;
    if (t >= 1.0f) return to;
    return SlerpUnclamped(from, to, t);
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    // Dividing the conjugate by the squared length inverts non-unit quaternions as well: (0, 0, 0,
    // 2) gives (0, 0, 0, 0.5). The negated test also sends NaN to identity.
    if (!(n > 1e-30f)) return identity;
    return Quaternion(-q.x / n, -q.y / n, -q.z / n, q.w / n);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Within a millionth of the same rotation reads as no angle at all.
    if (d > 1.0f - 1e-6f) return 0.0f;
    // The dot product is the cosine of half the angle: 0.7071 gives 45, doubled to 90.
    return std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    // Written as a negation so that a NaN length fails the test and gives identity.
    if (!(mag >= 1e-6f)) return identity;
    return Quaternion(q.x / mag, q.y / mag, q.z / mag, q.w / mag);
}

bool Quaternion::ApproximatelyEqual(const Quaternion& a, const Quaternion& b) {
    // Meaningful for unit quaternions only, since the dot product grows with length.
    return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f;
}

}  // namespace engine
