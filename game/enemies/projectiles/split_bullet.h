#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
class Collision;
class Prefab;
class Rigidbody;
}  // namespace engine

// A straight bullet that splits where it strikes a surface: two bouncing children leave at plus and minus
// splitAngle from the surface's normal. At the hero it only hurts him. It has a solid collider.
class SplitBullet : public engine::Behaviour {
public:
    const engine::Prefab* childBulletPrefab = nullptr;  // carries a SplitChildReflectBullet
    int32_t count = 0;                                  // not used: the split always makes two
    float splitAngle = 45.0f;
    int32_t soundType = 99;
    engine::Vector3 dir;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    float speed = 1.0f;  // the bullet covers speed x 10 units per second
    bool isStop = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    float destoryTime = 7.0f;  // not used: the bullet has no lifetime of its own

    void UpdateDir(const engine::Vector3& d);
    // speed = value; the game speed does not scale it.
    void SetSpeed(float value) { speed = value; }

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool hit_ = false;
    enemy_projectile::ProjectileLimits limits_;
};
