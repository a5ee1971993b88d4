/*
 * Rotates a vector about the up axis, keeping its length and height.
 */
#include "game/enemies/projectiles/bezier.h"

#include "engine/math/quaternion.h"

engine::Vector3 TurnAboutUp(const engine::Vector3& d, float degrees) {
    return engine::Quaternion::AngleAxis(degrees, engine::Vector3::up) * d;
}
