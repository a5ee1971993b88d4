#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
class Prefab;
class Rigidbody;
}  // namespace engine

class CurveBullet2;

// A boss's orb: it glides forward, then creeps on and every 2 s releases four curved bullets in a cross,
// six volleys in all, and fades.
class DemonBossSpawnBullet : public engine::Behaviour {
public:
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> myCollider;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> destroyEffect;
    const engine::Prefab* bullet = nullptr;  // the CurveBullet2 template
    engine::Ref<CurveBullet2> tempBullet;
    float calcTime = 1.5f;
    int32_t spawnCnt = 6;
    int32_t damage = 0;
    engine::Vector3 calcVec;
    float moveSpeed = 15.0f;

    void Init(const engine::Vector3& d, int32_t dmg);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    void Volley();
    enemy_projectile::ProjectileLimits limits_;
};
