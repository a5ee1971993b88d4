/*
 * Advances its own copy of the angles, read once at start, so rotation set elsewhere is
 * overwritten while it turns.
 */
#include "game/foundation/components/rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/foundation/components/stage_interface_hooks.h"

void Rotate::Start() {
    angle = transform()->eulerAngles();
}

void Rotate::Update() {
    if (!StageInterfaceHooks::playShown()) return;
    angle.y += 100.0f * engine::Time::deltaTime();
    transform()->SetEulerAngles(angle);
}
