#pragma once

#include <cstdint>

#include "engine/core/resources.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collision;
}

// The tiger's reflect bullet: flies level, bounces off the arena's walls and explodes at each bounce, is
// turned toward the hero by the lightning pillar, and is gone at its sixth wall, at the hero, after 7 s or
// at a hero change. Its template carries a solid body; trigger contacts do nothing.
class TigerBossReflectBullet : public TempBullet {
public:
    // The arena's pillar that turns a bullet toward the hero, by its exact object name.
    static constexpr const char* kPillarName = "TigerBossLightningPillar(Colne)";
    static constexpr float kExplosionRadius = 3.0f;

    int32_t reflectCount = 5;
    const engine::Prefab* explosionEffect = nullptr;
    int32_t explosions = 0;  // explosions so far (read by tests and effects)

    void SetReflectCount(int32_t value) { reflectCount = value; }
    // The explosion at the bullet's ground point: its effect, a hit on a hero within 3 units, the sound.
    void Explosion();

    void OnTriggerEnter(engine::Collider&) override {}
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void FixedUpdate() override;

private:
    bool ended_ = false;
};
