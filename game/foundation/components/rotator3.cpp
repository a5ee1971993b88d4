/*
 * Rebuilds the rate from x, y and z each frame, so changes to them apply at the next update.
 */
#include "game/foundation/components/rotator3.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void Rotator3::Update() {
    vector3 = engine::Vector3(x, y, z) * 100.0f;
    transform()->Rotate(vector3 * engine::Time::deltaTime(), engine::Space::World);
}
