#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

// Single-precision maths helpers in the shape the game code expects (`Mathf::Clamp01`, `Mathf::Round`).
// Rounding to an integer is half to even everywhere; conversions to int32_t clamp to its range and read
// NaN as 0, so no out-of-range float ever reaches an undefined cast.
struct Mathf final {
    Mathf() = delete;

    // Argument types the mixed-type overloads accept: floating types and integers of at most 32 bits
    // (a wider integer would be cut silently).
    template <typename T>
    static constexpr bool Scalar = std::is_floating_point_v<T> ||
                                   (std::is_integral_v<T> && sizeof(T) <= sizeof(int32_t));

    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (a denormal), as the engine's own epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // --- Rounding -------------------------------------------------------------------------------

    // Nearest integer, halves to the even neighbour: Round(2.5) = 2, Round(3.5) = 4, Round(-2.5) = -2.
    // Independent of the floating-point rounding mode. NaN and infinities come back unchanged.
    static float Round(float f) {
        if (!std::isfinite(f)) return f;
        // From 2^23 on every float is a whole number.
        if (std::fabs(f) >= 8388608.0f) return f;
        const float lower = std::floor(f);
        const float fraction = f - lower;  // exact for |f| < 2^23
        float result = lower;
        if (fraction > 0.5f) {
            result = lower + 1.0f;
        } else if (fraction == 0.5f) {
            result = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
        }
        return std::copysign(result, f);
    }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }

    static int32_t RoundToInt(float f) { return ToInt32(Round(f)); }
    static int32_t FloorToInt(float f) { return ToInt32(std::floor(f)); }
    static int32_t CeilToInt(float f) { return ToInt32(std::ceil(f)); }

    // A whole-numbered float to int32_t: clamped to the int32_t range, NaN reads as 0.
    static int32_t ToInt32(float whole) {
        if (std::isnan(whole)) return 0;
        if (whole >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
        if (whole <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(whole);
    }

    // --- Clamping, minimum and maximum ------------------------------------------------------------

    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    // Of a list; 0 for an empty list.
    static constexpr float Min(std::initializer_list<float> values) { return Pick(values, true); }
    static constexpr int32_t Min(std::initializer_list<int32_t> values) { return Pick(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Pick(values, false); }
    static constexpr int32_t Max(std::initializer_list<int32_t> values) { return Pick(values, false); }

    // Mixed argument types (a float with an integer literal, a double literal) go to the float
    // overload when any argument is floating, to the int32_t one otherwise, the way the game's
    // arithmetic promotes them.
    template <typename A, typename B, typename C>
    requires(Scalar<A>&& Scalar<B>&& Scalar<C>) static constexpr auto Clamp(A value, B min, C max) {
        using T = Promoted<A, B, C>;
        return Clamp(static_cast<T>(value), static_cast<T>(min), static_cast<T>(max));
    }
    template <typename A, typename B>
    requires(Scalar<A>&& Scalar<B>) static constexpr auto Min(A a, B b) {
        using T = Promoted<A, B>;
        return Min(static_cast<T>(a), static_cast<T>(b));
    }
    template <typename A, typename B>
    requires(Scalar<A>&& Scalar<B>) static constexpr auto Max(A a, B b) {
        using T = Promoted<A, B>;
        return Max(static_cast<T>(a), static_cast<T>(b));
    }

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    // |INT32_MIN| does not fit: it reads as INT32_MAX.
    static constexpr int32_t Abs(int32_t v) {
        if (v == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
        return v < 0 ? -v : v;
    }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // --- Interpolation ------------------------------------------------------------------------

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, in [0, 1]; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value) {
        if (a == b) return 0.0f;
        return Clamp01((value - a) / (b - a));
    }
    // Lerp along the shorter way round the circle (degrees).
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    // Steps from current towards target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // MoveTowards for angles in degrees, taking the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    // The shortest signed difference from current to target, in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // t wrapped into [0, length]; 0 when length is not positive.
    static float Repeat(float t, float length) {
        if (!(length > 0.0f)) return 0.0f;
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bounced back and forth between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // Hermite ease between from and to, t clamped to [0, 1].
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring towards target; velocity carries over between calls. A step with no
    // elapsed time (deltaTime <= 0) changes nothing.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime) {
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }

    // |a - b| within a millionth of the larger magnitude (or a few denormals near zero).
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // --- Elementary functions (angles in radians) ---------------------------------------------

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // Degree forms, for the many places that turn by an angle in degrees.
    static float SinDeg(float degrees) { return std::sin(degrees * Deg2Rad); }
    static float CosDeg(float degrees) { return std::cos(degrees * Deg2Rad); }
    static float Atan2Deg(float y, float x) { return std::atan2(y, x) * Rad2Deg; }

private:
    template <typename... Ts>
    using Promoted = std::conditional_t<(std::is_floating_point_v<Ts> || ...), float, int32_t>;

    template <typename T>
    static constexpr T Pick(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) return T{0};
        T best = *values.begin();
        for (const T v : values) {
            if (smallest ? v < best : v > best) best = v;
        }
        return best;
    }
};

}  // namespace engine
