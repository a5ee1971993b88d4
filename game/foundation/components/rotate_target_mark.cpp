/*
 * Adds rotateVec3 each frame: 0.5 at 60 frames per second makes 30 degrees per second.
 */
#include "game/foundation/components/rotate_target_mark.h"

#include "engine/core/transform.h"

void RotateTargetMark::Update() {
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() + rotateVec3);
}
