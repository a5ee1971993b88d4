#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The current engine's seeded generator, in the names game code uses.
class Random {
public:
    // min included, max excluded (max <= min gives min).
    static int32_t Range(int32_t min, int32_t max);
    // Both ends included.
    static float Range(float min, float max);
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();
    // A point with a fixed y whose x and z are drawn in that order (both ends included). A vector built
    // from two draws in one argument list would take them in whatever order the compiler evaluates it.
    static Vector3 RangeXZ(float minX, float maxX, float y, float minZ, float maxZ);
    static void InitState(int32_t seed);
};

}  // namespace engine
