#pragma once

#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Transform;
}

// The throw of the mine and the trap bullet: the firing-angle arc from start to end, flown frame by frame in
// the object's own frame (it faces from start to end) with its shadow following at height 0.05. It ends on
// the landing point when the arc's time is flown (at once for an arc that cannot be flown or a throw
// without pace, which lands where it is); `removed` tells whether the safety limits removed the object on
// the way. The first step runs at once.
struct ThrownArc {
    engine::Vector3 start;
    engine::Vector3 end;
    float firingAngle = 60.0f;
    float gravity = 100.0f;
    float speed = 0.0f;  // time scale of the flight
};

engine::Routine FlyThrownArc(engine::Transform* t, ThrownArc arc, engine::Ref<engine::GameObject> shadow,
                             engine::Vector3& shadowVec, enemy_projectile::ProjectileLimits& limits,
                             bool& removed);
