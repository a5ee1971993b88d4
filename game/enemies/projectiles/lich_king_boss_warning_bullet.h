#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

class TrailMaker;

// One bolt of the lich king's rows: it waits half a second, telegraphs a line down the room (towards -z)
// for half a second, then fires its held bullet along it and goes 2 s later, or when the room changes.
class LichKingBossWarningBullet : public engine::Behaviour {
public:
    engine::Ref<TrailMaker> warningEffect;
    engine::Ref<TempBullet> tempBullet;  // visible but held until released
    engine::Vector3 moveDir;
    int32_t bulletDamage = 0;
    float delay = 0.5f;

    // Sets up and starts the whole sequence at once.
    void Init(int32_t dmg);

protected:
    void FixedUpdate() override;

private:
    engine::Routine Strike();
    enemy_projectile::ProjectileLimits limits_;
};
