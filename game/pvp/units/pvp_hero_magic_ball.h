#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine
class PvpHeroStatus;

// The damaging part of a magic ball's lingering area: hurts enemy units that enter it and, from 0.5 s
// after the burst, those standing in it at every physics step (the status lets such hits through only
// once per 0.5 s).
class PvpHeroMagicBallRemain : public engine::Behaviour {
public:
    int32_t damage = 0;
    float currentTime = 0.0f;
    bool isMine = true;
    int32_t heroIdx = 0;

    void Init(bool isMine, int32_t damage, int32_t heroIdx);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void Update() override;

private:
    PvpHeroStatus* Enemy(engine::Collider& other) const;
};

// A mage unit's magic ball: lobbed at a landing point, it bursts there or on the first enemy unit it
// touches, hurting the units within its radius, leaves a lingering area for 1.5 s, may split into two
// small balls (battle skill 22), then returns to its pool. A ball aimed at the castle hurts only the
// castle.
class PvpHeroMagicBall : public engine::Behaviour {
public:
    int32_t type = 0;
    int32_t heroIdx = 0;
    bool isUsed = false;
    bool isMyMagicBall = true;
    engine::Vector3 desPos;
    std::vector<engine::Ref<PvpHeroStatus>> summonedHero;
    bool canDamaged = true;
    int32_t damage = 0;
    int32_t criRate = 0;
    int32_t criDamge = 0;
    bool isOnlyCastle = false;
    int32_t elementalType = 0;
    engine::Ref<engine::Rigidbody> myBody;
    engine::Ref<engine::GameObject> eff_bullet, eff_trail, eff_hit, eff_hit_remain;
    bool isStopBullet = false;
    engine::Ref<PvpHeroMagicBallRemain> ballRemain;
    engine::Ref<engine::Collider> myCollider;
    float firingAngle = 40.0f;
    float gravity = 300.0f;
    float target_Distance = 0.0f;
    float projectile_Velocity = 0.0f;
    float Vx = 0.0f;
    float Vy = 0.0f;
    float flightDuration = 0.0f;
    engine::Vector3 dir;
    bool criticalShot = false;
    bool isStop = false;
    engine::Vector3 calcVec;
    engine::Ref<PvpHeroStatus> target;
    float explosionDis = 0.0f;
    bool isSplit = false;
    bool isSplitBall = false;

    void UpdateDir(const engine::Vector3& direction);
    void SetIsSplit() { isSplit = true; }
    void SetIsSplitBall() { isSplitBall = true; }
    void InitMagicBall(int32_t heroIdx, bool isMine, PvpHeroStatus* target, int32_t damage, bool isOnlyCastle,
                       int32_t criRate, int32_t criDamage, const engine::Vector3& desPos,
                       float explosionRange, int32_t elementalType);
    void Explosion(bool flag);
    void ShootPlayerMagicBallSplit();
    void ResetWeapon();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Awake() override;

private:
    engine::Routine Flight();
    engine::Routine ReturnDelay();
    void HoldStill();
};
