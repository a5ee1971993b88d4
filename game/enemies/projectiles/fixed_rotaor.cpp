/*
 * Scales the turn by frame time, so the frame rate does not matter.
 */
#include "game/enemies/projectiles/fixed_rotaor.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void FixedRotaor::Update() {
    transform()->Rotate(deltaVec * engine::Time::deltaTime(), engine::Space::Self);
}
