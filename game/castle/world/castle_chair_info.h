#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

// A seat of the castle, filled in the scene: a hero chair (heroes may be seated on it at start, the
// player's figure on a free one) or a seat for the player's figure only.
struct CastleChairInfo {
    // A hero was seated on it when the scene started; never released.
    bool isUsed = false;
    // The seat point; only its x and z place a seated hero.
    engine::Ref<engine::Transform> chairPos;
    // The euler angles a seated figure takes.
    engine::Vector3 chairRot;
    // A seat for the player's figure only (changes the seating offset).
    bool isOnlyPlayer = false;

    engine::Vector3 Point() const { return chairPos ? chairPos->position() : engine::Vector3(); }
};
