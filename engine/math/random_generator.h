#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// A seeded xorshift128 generator. Its output depends on the seed alone: the same seed gives the same
// draws on every machine and standard library, so a run can be replayed from its seed or from a saved
// state. Vector draws use only additions, multiplications, divisions and square roots, which are exact
// to the bit everywhere.
class RandomGenerator {
public:
    // The four words of the generator; never all zero.
    struct State {
        uint32_t s0 = 0;
        uint32_t s1 = 0;
        uint32_t s2 = 0;
        uint32_t s3 = 0;
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    RandomGenerator() { ResetSeed(0); }
    explicit RandomGenerator(int32_t seed) { ResetSeed(seed); }

    // Starts over from a seed.
    void ResetSeed(int32_t seed);
    State state() const { return state_; }
    // Continues from a saved state. An all-zero state (which xorshift would never leave) restarts
    // from seed 0 instead.
    void SetState(const State& state);

    // The next raw 32-bit draw.
    uint32_t NextUInt32();

    // A whole number in [min, max); min itself when max <= min.
    int32_t Range(int32_t min, int32_t max);
    // A number between min and max, both ends included (also when max < min).
    float Range(float min, float max);
    // A number in [0, 1], both ends included.
    float value();

    // A point inside or on the unit circle, uniform over its area.
    Vector2 insideUnitCircle();
    // A point inside or on the unit sphere, uniform over its volume.
    Vector3 insideUnitSphere();
    // A point on the unit sphere, uniform over its surface.
    Vector3 onUnitSphere();
    // A rotation uniform over all rotations.
    Quaternion rotation();

private:
    // A number in [-1, 1] and points of the square and cube of side 2 around the origin.
    float Signed();
    Vector2 SignedPoint2();
    Vector3 SignedPoint3();

    State state_;
};

}  // namespace engine
