#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
class GameObject;
class Prefab;
class Rigidbody;
}  // namespace engine

class EffectTimer;
class PlayerController;

// Hero 13's execution effects: one for bosses, a growing pool for the others.
class LichPassive : public engine::Behaviour {
public:
    std::vector<engine::Ref<EffectTimer>> effects;
    engine::Ref<EffectTimer> bossEffect;
    const engine::Prefab* effectPrefab = nullptr;
    void OnEffect(const engine::Vector3& position, bool isBoss);
};

// One bullet of hero 18's volley: flies straight through enemies and stops at the first wall.
class Hero18PassiveBullet : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::Collider> myCollider;
    bool canMove = true;
    void ResetBullet();

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

// Hero 18's volley of three piercing bullets fired at each jump-attack landing.
class Hero18Passive : public engine::Behaviour {
public:
    bool isUsed = false;
    std::vector<engine::Ref<Hero18PassiveBullet>> myBullets;
    std::array<engine::Vector3, 3> startPositions{engine::Vector3(0.0f, 0.0f, 1.0f),
                                                  engine::Vector3(-1.0f, 0.0f, 1.0f),
                                                  engine::Vector3(1.0f, 0.0f, 1.0f)};
    float returnDelay = 3.0f;
    void ShootBullet();
    void SetUpgrade();

private:
    engine::Routine Return();
};

// One missile of hero 19: a curved flight to its aim point, exploding on the first enemy it touches or
// at the end of its path.
class Hero19PassiveBullet : public engine::Behaviour {
public:
    bool isUsed = false;
    bool isStop = false;
    int32_t damage = 0;
    engine::Ref<engine::GameObject> bulletEffect;
    engine::Ref<engine::GameObject> hitEffect;
    float returnDelay = 1.0f;
    std::array<engine::Vector3, 4> m_points;
    float m_timerMax = 0.3f;
    float m_timerCurrent = 0.0f;
    float m_speed = 1.4f;
    void Init(const engine::Vector3& endPoint, int32_t dmg);
    // The point of the flight path at u in [0, 1].
    engine::Vector3 PathPoint(float u) const;

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Explosion();
    void Return();
    engine::Routine ReturnLater();
    bool exploded_ = false;
};

// Hero 19's shooter: a missile every 3 s of battle, and the active's volley.
class Hero19Passive : public engine::Behaviour {
public:
    const engine::Prefab* bulletPrefab = nullptr;
    std::vector<engine::Ref<Hero19PassiveBullet>> bullets;
    int32_t targetIdx = -1;
    float calcTime = 0.0f;
    engine::Vector3 calcPos;
    float activeDelay = 0.2f;
    int32_t maxCnt = 2;
    void ShootBullet(bool isActive);
    void StartHeroActive19();

protected:
    void Update() override;

private:
    engine::Routine ActiveVolley();
    engine::CoroutineHandle active_;
};

// One passive shot of hero 21: an instant piercing line along its facing.
class Hero21PassiveBullet : public engine::Behaviour {
public:
    bool isUsed = false;
    float damageDelay = 0.05f;
    float attackDelay = 0.25f;
    void Shoot();

private:
    engine::Routine Sweep();
};

// Hero 21's passive shooter: after a volley, shots mirroring the extra-shot skills the hero holds.
class Hero21Passive : public engine::Behaviour {
public:
    const engine::Prefab* bulletPrefab = nullptr;
    std::vector<engine::Ref<Hero21PassiveBullet>> bulletList;
    engine::Ref<PlayerController> playerController;
    void ShootPassiveBullet();

private:
    void Fire(const engine::Vector3& position, const engine::Vector3& forward);
};

// The animation hook on hero 14's effect that closes its passive layer.
class HeroPassiveAniEvent : public engine::Behaviour {
public:
    void CanOffHeroEffect14();
};

// Hero 16's active: a strike at a point that hurts the enemies around it 0.3 s later.
class Hero16Active : public engine::Behaviour {
public:
    bool isUsed = false;
    float damageDelay = 0.3f;
    float returnDelay = 1.0f;
    engine::Vector3 enemyPos;
    void Init(const engine::Vector3& point);

private:
    engine::Routine Strike();
};

// Hero 16's strikes, pooled, with the skin-16 drops.
class Hero16ActiveManager : public engine::Behaviour {
public:
    const engine::Prefab* bulletPrefab = nullptr;
    std::vector<engine::Ref<Hero16Active>> hero16Actives;
    engine::Vector3 calcVec;
    std::array<const engine::Prefab*, 3> heroSkin16Effects{};
    void FireBullet(const engine::Vector3& point);

protected:
    void Awake() override;

private:
    engine::Routine SkinDrop(engine::Vector3 point);
};
