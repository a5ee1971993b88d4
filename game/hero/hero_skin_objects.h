#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// One bomb of skin 21: laid at the hero's feet, it explodes 2 s later and is gone after 4 s, or at once
// when the room changes.
class HeroSkin21PassiveBullet : public engine::Behaviour {
public:
    bool isUsed = false;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> explosionEffect;
    int32_t damage = 0;
    float calcTime = 0.0f;
    bool canExplosion = true;
    void Init(int32_t dmg);
    void ExplosionAttack();
    void ReturnBullet();

protected:
    void Update() override;
};

// Skin 21's bomb layer: a growing pool of bombs.
class HeroSkin21Passive : public engine::Behaviour {
public:
    const engine::Prefab* bulletPrefab = nullptr;
    std::vector<engine::Ref<HeroSkin21PassiveBullet>> myBullets;
    void InitBullet(const engine::Vector3& position);
};
