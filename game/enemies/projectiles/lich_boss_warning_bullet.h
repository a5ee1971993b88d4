#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

class TrailMaker;

// The lich's missile: it hovers for a random 0.5 to 2 s, aims at the hero afresh, telegraphs the line and
// fires its hidden bullet along it half a second later. The empty holder stays until the room changes (or
// its safety limits end it).
class LichBossWarningBullet : public engine::Behaviour {
public:
    engine::Ref<TrailMaker> warningEffect;
    engine::Vector3 moveDir;
    engine::Ref<TempBullet> tempBullet;  // hidden until released
    int32_t bulletDamage = 0;
    engine::Ref<engine::GameObject> bulletContainer;  // the hovering missile

    void Init(int32_t dmg) { bulletDamage = dmg; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine Strike();
    enemy_projectile::ProjectileLimits limits_;
};
