#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

class LavaGolemBossWarningChildBullet;
class TrailMaker;

// The lava golem's rock: it falls onto a marked spot, lies there a second, then telegraphs a line towards
// the hero and fires its shot along it half a second later. Removed a second after the shot's contact, or
// when the stage leaves the room.
class LavaGolemBossWarningBullet : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> warningMark;
    engine::Ref<TrailMaker> warningEffect;
    engine::Vector3 moveDir;
    engine::Ref<LavaGolemBossWarningChildBullet> tempBullet;
    int32_t bulletDamage = 0;
    engine::Ref<engine::GameObject> bulletContainer;  // the falling rock, facing its fall
    float calcTime = 0.0f;                            // seconds since the rock landed
    bool endDrop = false;
    bool isFire = false;

    void Init(int32_t dmg);
    // Called by the shot at its contact.
    void DestoryParent();

protected:
    void FixedUpdate() override;

private:
    engine::Routine Shot();
    enemy_projectile::ProjectileLimits limits_;
};
