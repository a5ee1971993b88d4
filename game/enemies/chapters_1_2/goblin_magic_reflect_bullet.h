#pragma once

#include <cstdint>

#include "engine/core/resources.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collision;
}

// The goblin mage's fireball: bounces off walls, bursting at each, and ends at its third wall or at the
// hero, whom it hits and bursts on. Trigger contacts do nothing; its template carries a solid body.
class GoblinMagicReflectBullet : public TempBullet {
public:
    int32_t reflectCount = 2;
    const engine::Prefab* explosionEffect = nullptr;
    engine::Vector3 fireRemainPos;
    float explosionRange = 2.0f;

    void SetReflectCount(int32_t count) { reflectCount = count; }
    void OnTriggerEnter(engine::Collider&) override {}
    void OnCollisionEnter(const engine::Collision& collision) override;
    // The burst: its effect on the floor and a hit on the hero within 2 units.
    void Explosion();

private:
    bool ended_ = false;
    void End();
};
