/*
 * Integer vectors in two and three dimensions whose arithmetic clamps at the int32_t limits. The
 * +, - and * operators of both types go through the helpers in vector_int_detail, which widen to
 * 64 bits and then saturate. Lengths and distances are computed in double instead and narrowed to
 * float at the end. Float vectors come in through the Mathf rounding functions, one component at a
 * time.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

namespace vector_int_detail {
// Sums and products of grid coordinates are taken in 64 bits and clamped to int32_t, so that an
// extreme coordinate saturates instead of wrapping.
constexpr int32_t Saturate(int64_t v) {
    // For example, 2147483647 + 1 arrives here as 2147483648 and leaves as 2147483647.
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
constexpr int32_t Add(int32_t a, int32_t b) {
    // Widening one operand is enough: the other is converted to match, so the sum itself is done
    // in 64 bits.
    return Saturate(int64_t{a} + b);
}
constexpr int32_t Sub(int32_t a, int32_t b) {
    return Saturate(int64_t{a} - b);
}
constexpr int32_t Mul(int32_t a, int32_t b) {
    // The largest product, the int32_t minimum squared, is 2^62 and still fits in int64_t.
    return Saturate(int64_t{a} * b);
}
// Sum of squares; each square fits in 62 bits and three of them in an unsigned 64-bit sum.
constexpr int64_t SumOfSquares(int32_t a, int32_t b, int32_t c) {
    const uint64_t sum = static_cast<uint64_t>(int64_t{a} * a) + static_cast<uint64_t>(int64_t{b} * b) +
                         static_cast<uint64_t>(int64_t{c} * c);
    const auto limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Two components at the int32_t minimum already sum to 2^63, one more than int64_t holds, and
    // come back as 2^63 - 1.
    return sum > limit ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(sum);
}
}  // namespace vector_int_detail

// A 2D vector of integers (grid cells, tile coordinates).
struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    // Returned in 64 bits because ordinary coordinates outgrow 32: (50000, 0) gives 2500000000.
    constexpr int64_t sqrMagnitude() const { return vector_int_detail::SumOfSquares(x, y, 0); }
    // Goes through Distance rather than sqrMagnitude, so the sum of squares is taken in double and
    // is not clamped.
    float magnitude() const { return Distance(*this, zero); }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return Vector2Int(vector_int_detail::Add(a.x, b.x), vector_int_detail::Add(a.y, b.y));
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return Vector2Int(vector_int_detail::Sub(a.x, b.x), vector_int_detail::Sub(a.y, b.y));
    }
    friend constexpr Vector2Int operator*(Vector2Int v, int32_t s) {
        return Vector2Int(vector_int_detail::Mul(v.x, s), vector_int_detail::Mul(v.y, s));
    }
    friend constexpr Vector2Int operator*(int32_t s, Vector2Int v) { return v * s; }
    // Negating through the saturating subtraction gives 2147483647 for a component of -2147483648,
    // where a plain minus would overflow.
    constexpr Vector2Int operator-() const { return Vector2Int(0, 0) - *this; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

    static float Distance(Vector2Int a, Vector2Int b) {
        // The gap between two int32_t values can need 33 bits. Double holds it exactly, where an
        // int32_t subtraction could overflow.
        const double dx = static_cast<double>(a.x) - b.x;
        const double dy = static_cast<double>(a.y) - b.y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        // Works per component, so the result may be neither argument: Min of (1, 5) and (3, 2) is
        // (1, 2).
        return Vector2Int(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return Vector2Int(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
    }
    // Each component rounded (halves to even), floored or ceiled, clamped to int32_t.
    static Vector2Int RoundToInt(Vector2 v) {
        return Vector2Int(Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y));
    }
    static Vector2Int FloorToInt(Vector2 v) {
        // Flooring keeps cells the same size across zero: -0.5 goes to -1, where a cast to int
        // would give 0 and merge it with 0.5.
        return Vector2Int(Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y));
    }
    static Vector2Int CeilToInt(Vector2 v) {
        return Vector2Int(Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y));
    }

    // Float holds integers exactly up to 2^24, so larger coordinates may be rounded here.
    constexpr Vector2 ToVector2() const { return Vector2(static_cast<float>(x), static_cast<float>(y)); }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

// A 3D vector of integers.
struct Vector3Int {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    constexpr int64_t sqrMagnitude() const { return vector_int_detail::SumOfSquares(x, y, z); }
    float magnitude() const { return Distance(*this, zero); }

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        using namespace vector_int_detail;
        // The using directive sits inside the function body so that names as short as Add and Mul
        // do not leak into code that includes this header.
        return Vector3Int(Add(a.x, b.x), Add(a.y, b.y), Add(a.z, b.z));
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        using namespace vector_int_detail;
        return Vector3Int(Sub(a.x, b.x), Sub(a.y, b.y), Sub(a.z, b.z));
    }
    friend constexpr Vector3Int operator*(const Vector3Int& v, int32_t s) {
        using namespace vector_int_detail;
        return Vector3Int(Mul(v.x, s), Mul(v.y, s), Mul(v.z, s));
    }
    friend constexpr Vector3Int operator*(int32_t s, const Vector3Int& v) { return v * s; }
    // Saturates in the same way as the 2D negation.
    constexpr Vector3Int operator-() const { return Vector3Int(0, 0, 0) - *this; }
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) = default;

    static float Distance(const Vector3Int& a, const Vector3Int& b) {
        // Taken in double for the same reason as in Vector2Int::Distance.
        const double dx = static_cast<double>(a.x) - b.x;
        const double dy = static_cast<double>(a.y) - b.y;
        const double dz = static_cast<double>(a.z) - b.z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return Vector3Int(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return Vector3Int(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return Vector3Int(Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z));
    }
    static Vector3Int FloorToInt(const Vector3& v) {
        return Vector3Int(Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z));
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return Vector3Int(Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z));
    }

    constexpr Vector3 ToVector3() const {
        // Subject to the same rounding above 2^24 as the 2D conversion.
        return Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
// Forward is +Z, matching Vector3::forward, so a direction keeps its meaning when converted.
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

}  // namespace engine
