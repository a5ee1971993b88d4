#include "game/enemies/projectiles/thrown_arc.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/enemies/projectiles/bomb_arc.h"
#include "game/enemies/projectiles/flat_aim.h"

engine::Routine FlyThrownArc(engine::Transform* t, ThrownArc arc, engine::Ref<engine::GameObject> shadow,
                             engine::Vector3& shadowVec, enemy_projectile::ProjectileLimits& limits,
                             bool& removed) {
    const BombArc launch = BombArc::Compute(arc.start, arc.end, arc.firingAngle, arc.gravity);
    enemy_projectile::FaceAlong(t, arc.end - arc.start);
    if (!launch.valid || !(arc.speed > 0.0f)) co_return;
    // The point of the arc is placed from the flight time flown so far, in the frame the object faced at
    // the throw, rather than summed up step by step: the sum climbs higher and lands further with every
    // longer frame, while this lands on the landing point at any frame rate.
    const engine::Vector3 origin = t->position();
    const engine::Quaternion frame = t->rotation();
    float elapsed = 0.0f;
    while (elapsed < launch.flightTime) {
        const float dt = engine::Time::deltaTime();
        elapsed = std::min(elapsed + dt * arc.speed, launch.flightTime);
        const float up = launch.vy * elapsed - 0.5f * arc.gravity * elapsed * elapsed;
        t->SetPosition(origin + frame * engine::Vector3(0.0f, up, launch.vx * elapsed));
        const engine::Vector3 at = t->position();
        enemy_projectile::FollowShadow(shadow, at, shadowVec);
        if (limits.Passed(at, dt)) {
            removed = true;
            engine::Destroy(t->gameObject());
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
