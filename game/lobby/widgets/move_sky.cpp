/*
 * Shifts each sky piece by speed times frame time; wrapping adds an offset and so keeps the
 * overshoot: with the default sizeVec, 30.6 becomes -29.4.
 */
#include "game/lobby/widgets/move_sky.h"

#include "engine/core/time.h"

void MoveSky::Update() {
    for (const engine::Ref<engine::Transform>& piece : skyRT) {
        if (!piece) continue;
        engine::Vector3 at =
            piece->localPosition() + engine::Vector3(speed * engine::Time::deltaTime(), 0.0f, 0.0f);
        if (at.x > 30.5f) at = at + sizeVec;
        piece->SetLocalPosition(at);
    }
}
