#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Transform;
}

class EnemyAttackCollider;

// A spinning holder whose bullet drifts outward from it, drawing a spiral, for 7 to 8.5 s; the bullet's
// attack volume hurts the hero it touches. Then its hit visual shows and it goes a second later.
class RotateAroundBullet : public engine::Behaviour {
public:
    engine::Vector3 rotateVec{0.0f, 1.0f, 0.0f};  // spin axis
    float rotateSpeed = 150.0f;                   // degrees per second
    int32_t spawnOrder = 1;                       // the creator's numbering, not used
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    float speed = 1.5f;                              // outward drift, units per second
    bool isStop = false;                             // not used
    engine::Ref<engine::GameObject> bulletEffect;    // not used
    engine::Ref<engine::GameObject> hitEffect;       // optional
    engine::Ref<engine::Transform> bulletTransform;  // the drifting bullet, a child of the holder
    float calcTime = 0.0f;
    engine::Ref<EnemyAttackCollider> enemyAttackCollider;
    float destroyTime = 0.0f;  // drawn on the first frame

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    enemy_projectile::ProjectileLimits limits_;
};
