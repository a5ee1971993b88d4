/*
 * Scales the speed by the frame time, so the turn rate does not depend on the frame rate.
 */
#include "game/foundation/components/simple_rotator.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void SimpleRotator::Update() {
    transform()->Rotate(engine::Vector3::up, speed * engine::Time::deltaTime(), engine::Space::World);
}
