/*
 * Forwards each call to the current engine's generator, so all callers share one sequence and an
 * extra draw anywhere shifts the later results.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace engine {

int32_t Random::Range(int32_t min, int32_t max) {
    return Engine::Current().random().Range(min, max);
}
float Random::Range(float min, float max) {
    return Engine::Current().random().Range(min, max);
}
float Random::value() {
    return Engine::Current().random().value();
}
Vector2 Random::insideUnitCircle() {
    return Engine::Current().random().insideUnitCircle();
}
Vector3 Random::insideUnitSphere() {
    return Engine::Current().random().insideUnitSphere();
}
Vector3 Random::onUnitSphere() {
    return Engine::Current().random().onUnitSphere();
}
Quaternion Random::rotation() {
    return Engine::Current().random().rotation();
}
Vector3 Random::RangeXZ(float minX, float maxX, float y, float minZ, float maxZ) {
    // Float arguments select the float overload; x takes the earlier draw, so swapping these lines
    // would change the points a given seed gives.
    const float x = Range(minX, maxX);
    const float z = Range(minZ, maxZ);
    return Vector3(x, y, z);
}
void Random::InitState(int32_t seed) {
    // Restarts the sequence for every user of this engine's generator.
    Engine::Current().random().ResetSeed(seed);
}

}  // namespace engine
