#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/enemies/framework/temp_bullet.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

class EnemyStatus;

// A bullet that flies through everything, and 1.5 s after it was fired turns every physics step towards
// its owner until it is back with it (within 0.2 units, or within the step it is about to fly, so that it
// cannot circle round the owner). It hurts the hero at every entry and ends when its owner is gone or dead.
class PenetrateReturnBullet : public engine::Behaviour {
public:
    bool isReturn = false;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::Collider> bulletCollider;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    bool isStop = false;
    engine::Ref<EnemyStatus> parent;
    engine::Vector3 moveDir;
    engine::Vector3 calcVec;
    engine::Vector3 calcVec2;
    int32_t damage = 0;
    int32_t enemyType = 0;
    int32_t attackType = 1;
    float speed = 0.0f;  // not scaled by the game speed

    void Init(EnemyStatus* owner, int32_t dmg, int32_t kind, float value, const engine::Vector3& d);

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    engine::Routine ReturnTimer();
    void Finish();
    bool finished_ = false;
    enemy_projectile::ProjectileLimits limits_;
};
