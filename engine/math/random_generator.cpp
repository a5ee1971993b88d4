#include "engine/math/random_generator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rejection sampling draws again until a point falls inside; the chance of missing this many times in
// a row is below 1e-20 for every shape drawn here, and the fallback keeps the loop bounded anyway.
constexpr int kMaxAttempts = 128;

}  // namespace

void RandomGenerator::ResetSeed(int32_t seed) {
    // Linear recurrence of the seed; the + 1 makes a zero word always followed by a one, so the
    // state is never all zero.
    constexpr uint32_t kMultiplier = 1812433253u;
    state_.s0 = static_cast<uint32_t>(seed);
    state_.s1 = state_.s0 * kMultiplier + 1u;
    state_.s2 = state_.s1 * kMultiplier + 1u;
    state_.s3 = state_.s2 * kMultiplier + 1u;
}

void RandomGenerator::SetState(const State& state) {
    if (state == State{}) {
        ResetSeed(0);
        return;
    }
    state_ = state;
}

uint32_t RandomGenerator::NextUInt32() {
    uint32_t t = state_.s0;
    t ^= t << 11;
    t ^= t >> 8;
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t;
    return state_.s3;
}

int32_t RandomGenerator::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // The span can reach 2^32 - 1, so it is taken in 64 bits.
    const uint64_t span = static_cast<uint64_t>(int64_t{max} - int64_t{min});
    return static_cast<int32_t>(int64_t{min} + static_cast<int64_t>(NextUInt32() % span));
}

float RandomGenerator::Range(float min, float max) {
    const double t = value();
    // In double, so that the span of the widest float range does not overflow.
    const double mixed = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * t;
    const float result = static_cast<float>(mixed);
    // Rounding to float must not step outside the range.
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

float RandomGenerator::value() {
    // 23 random bits over 2^23 - 1, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt32() & 0x7FFFFFu) / 8388607.0f;
}

// The coordinates are drawn in named steps: the order of evaluation of function arguments is
// unspecified, and the draws must come out in the same order with every compiler.
float RandomGenerator::Signed() {
    return Range(-1.0f, 1.0f);
}

Vector2 RandomGenerator::SignedPoint2() {
    const float x = Signed();
    const float y = Signed();
    return Vector2(x, y);
}

Vector3 RandomGenerator::SignedPoint3() {
    const float x = Signed();
    const float y = Signed();
    const float z = Signed();
    return Vector3(x, y, z);
}

Vector2 RandomGenerator::insideUnitCircle() {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const Vector2 p = SignedPoint2();
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
    return Vector2::zero;
}

Vector3 RandomGenerator::insideUnitSphere() {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const Vector3 p = SignedPoint3();
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
    return Vector3::zero;
}

Vector3 RandomGenerator::onUnitSphere() {
    // A point of the ball pushed out to the surface is uniform over it; points too near the centre
    // are drawn again, as their direction would be coarse.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const Vector3 p = SignedPoint3();
        const float sqrMag = p.sqrMagnitude();
        if (sqrMag <= 1.0f && sqrMag > 1e-4f) return p / std::sqrt(sqrMag);
    }
    return Vector3::up;
}

Quaternion RandomGenerator::rotation() {
    // A point of the 4D ball pushed out to its surface is a uniformly distributed rotation.
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const float x = Signed();
        const float y = Signed();
        const float z = Signed();
        const float w = Signed();
        const Quaternion q(x, y, z, w);
        const float sqrMag = Quaternion::Dot(q, q);
        if (sqrMag <= 1.0f && sqrMag > 1e-4f) {
            const float mag = std::sqrt(sqrMag);
            return Quaternion(q.x / mag, q.y / mag, q.z / mag, q.w / mag);
        }
    }
    return Quaternion::identity;
}

}  // namespace engine
