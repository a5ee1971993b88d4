/*
 * Adds a step scaled by frame time to its object's angles; the rate is recomputed each frame, so
 * changed fields act at once.
 */
#include "game/lobby/widgets/image_rotator.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void ImageRotator::Awake() {
    rotateVec3 = engine::Vector3(x, y, z) * speed;
}

void ImageRotator::Update() {
    rotateVec3 = engine::Vector3(x, y, z) * speed;
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() +
                                     rotateVec3 * engine::Time::deltaTime());
}
