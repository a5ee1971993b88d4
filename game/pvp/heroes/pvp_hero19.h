#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class Collider;
class GameObject;
class Prefab;
}  // namespace engine

// Hero 19's bomb: flies a random curve (its two control points on opposite sides of the path) to a
// point under its target and explodes there, or on the first enemy unit, wall or castle it touches,
// hurting the enemy units within 3. It goes back to its hero's pool 1 s after the explosion.
class PvpHero19PassiveBullet : public engine::Behaviour {
public:
    static constexpr float kRadius = 3.0f;

    bool isUsed = false;
    bool isMine = true;
    engine::Ref<engine::GameObject> skillEffect, hitEffect;
    int32_t damage = 0, criRate = 0, criDamage = 0;
    bool isStop = false;
    float returnDelay = 1.0f;
    std::array<engine::Vector3, 4> m_points{};
    float m_timerMax = 1.0f;
    float m_timerCurrent = 0.0f;
    float m_speed = 1.4f;
    bool canDamaged = true;

    void Init(bool isMine, int32_t damage, int32_t criRate, int32_t criDamage, const engine::Vector3& end);
    void SetMovePos(const engine::Vector3& end);
    void Explosion();
    void ReturnBullet();
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    engine::Routine ReturnLater();
};

// Hero 19: drops a bomb on a random enemy unit every 3 s while it lives; its active is a bombardment
// of 20 bombs, one each 0.5 s, with its hero buff also +20 dodge for its side.
class PvpHero19 : public PvpHero {
public:
    static constexpr float kPeriod = 3.0f;
    static constexpr int32_t kBombardment = 20;
    static constexpr int32_t kMaxDraws = 100;

    int32_t randNum = -1;
    int32_t calcDamage = 0;
    engine::Ref<engine::GameObject> activeEffect;
    engine::CoroutineHandle container;
    float acitveDelay = 0.5f;
    float passiveTime = 0.0f;
    const engine::Prefab* bulletTemplate = nullptr;
    std::vector<engine::Ref<PvpHero19PassiveBullet>> bullets;
    engine::Ref<PvpHero19PassiveBullet> tempBullet;
    int32_t targetIdx = -1;
    engine::Vector3 targetPos;

    bool UseHeroActive() override;
    void DeadHero() override;
    void ShootBullet();
    // The bomb amount of a star: 0.2, 0.3 and 0.4 times the damage.
    int32_t BombDamage() const;

protected:
    void Update() override;

private:
    engine::Routine Bombardment();
    // The bomb amount has been set for the present life.
    bool amountSet_ = false;
};
