#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

class TrailMaker;

// A telegraphed shot: a trail races along the coming path, and attackDelayTime seconds later the hidden
// bullet of the template is released along it, as a boss's bullet whatever fired it. The holder goes 2 s
// after the release, or at once when the stage leaves the room.
class TempWarningBullet : public engine::Behaviour {
public:
    float attackDelayTime = 1.0f;
    engine::Ref<TrailMaker> warningEffect;
    engine::Vector3 moveDir;
    engine::Ref<TempBullet> tempBullet;  // hidden until released
    int32_t bulletDamage = 0;
    float attackDelay = 0.0f;  // the wait between telegraph and release, fixed on the first frame

    void Init(const engine::Vector3& dir, int32_t dmg) {
        moveDir = dir;
        bulletDamage = dmg;
    }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine Strike();
    enemy_projectile::ProjectileLimits limits_;
};
