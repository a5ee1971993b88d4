#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class Collider;
class GameObject;
class Prefab;
class Rigidbody;
}  // namespace engine

// One arrow of hero 18's volley: flies level at 20 along its own direction through every enemy unit
// (each takes at most one hero-18 arrow hit a second, kept by the unit) and stops at a wall or the
// enemy castle, which it does not hurt.
class PvpHero18ActiveBullet : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> hitEffect;
    int32_t damage = 0, criRate = 0, criDamage = 0;
    engine::Vector3 moveDir{0.0f, 0.0f, 1.0f};
    float speed = 20.0f;
    engine::Ref<engine::Rigidbody> myBody;
    engine::Ref<engine::Collider> myCollider;
    bool isMine = true;
    bool isStop = false;

    void Init(const engine::Vector3& direction, bool isMine, int32_t damage, int32_t criRate,
              int32_t criDamage);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void FixedUpdate() override;
};

// Hero 18's volley: its arrows, each turned to its own direction by the template; destroyed with them
// 3 s after it is loosed.
class PvpHero18Active : public engine::Behaviour {
public:
    static constexpr float kLife = 3.0f;

    std::vector<engine::Ref<PvpHero18ActiveBullet>> bullets;

    void ShootArrow(bool isMine, int32_t damage, int32_t criRate, int32_t criDamage);
};

// Hero 18: looses a volley of piercing arrows along its facing, 1.3, 1.8 or 2.3 times its damage by
// star.
class PvpHero18 : public PvpHero {
public:
    const engine::Prefab* passiveTemplate = nullptr;
    engine::Ref<PvpHero18Active> myPassive;
    int32_t tempDamage = 0;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;
};
