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
class TrailMaker;

// The star pattern's shot: a warning body, then a warning trail 14 units ahead, then the framework's
// straight bullet inside it flies along the direction.
class SurvivalBossWarningBullet : public engine::Behaviour {
public:
    engine::Ref<TrailMaker> warningEffect;
    engine::Vector3 moveDir;
    engine::Ref<TempBullet> tempBullet;
    int32_t bulletDamage = 0;
    engine::Ref<engine::GameObject> bulletContainer;

    void Init(int32_t damage, const engine::Vector3& dir);

protected:
    void FixedUpdate() override;

private:
    engine::Routine Sequence();
    enemy_projectile::ProjectileLimits limits_;
};

// The scythe pattern's projectile: it waits 0.5 s behind its warning trail, then flies at 25 units a
// second, growing for its first 50 steps, and ends at its first contact.
class SurvivalBossScytheBullet : public engine::Behaviour {
public:
    static constexpr float kSpeed = 25.0f;
    engine::Ref<TrailMaker> warningEffect;
    engine::Vector3 moveDir;
    int32_t bulletDamage = 0;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::Collider> bulletCollider;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    engine::Ref<engine::GameObject> bulletEffect, hitEffect;
    bool isStop = true;
    float speed = kSpeed;
    int32_t scalCnt = 0;

    void Init(int32_t damage, const engine::Vector3& dir);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;

private:
    engine::Routine Launch();
    bool hit_ = false;
    enemy_projectile::ProjectileLimits limits_;
};

// The returning blade: it waits 0.5 s behind its warning trail, flies out for 0.75 s and then turns back
// to its boss, ending within 1 unit of it; it hurts the hero at every touch on the way. A blade whose boss
// is gone or dead stops at once.
class SurvivalBossReturnBullet : public engine::Behaviour {
public:
    static constexpr float kSpeed = 25.0f;
    bool isReturn = false;
    engine::Ref<engine::Rigidbody> myRigidbody;
    engine::Ref<engine::GameObject> bulletEffect, hitEffect;
    engine::Ref<engine::Collider> bulletCollider;
    engine::Ref<engine::GameObject> shadow;
    engine::Vector3 shadowPos;
    bool isStop = true;
    engine::Ref<EnemyStatus> parent;
    engine::Ref<TrailMaker> warningEffect;
    engine::Vector3 calcVec, calcVec2;
    int32_t damage = 0;
    engine::Vector3 moveDir;

    void Init(EnemyStatus* boss, int32_t damage, const engine::Vector3& dir);
    void OnTriggerEnter(engine::Collider& other) override;
    // Stops where it is: effect shown, collider off, body hidden; removed 1 s later.
    void StopBlade(bool withSound);

protected:
    void FixedUpdate() override;

private:
    engine::Routine Launch();
    bool ended_ = false;
    enemy_projectile::ProjectileLimits limits_;
};
