/*
 * Adds a small local turn each frame; x = 1 and a 0.02 s frame give 2 degrees.
 */
#include "game/battle_core/rotator.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

void Rotator::Update() {
    engine::Transform* t = transform();
    t->SetLocalRotation(
        t->localRotation() *
        engine::Quaternion::AngleAxis(x * 100.0f * engine::Time::deltaTime(), engine::Vector3::up));
}
