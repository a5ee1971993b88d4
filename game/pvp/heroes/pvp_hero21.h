#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// Hero 21's line shot: 0.03 s after it is placed it sweeps 50 units along its facing and hurts every
// living enemy unit on that line, then waits in its hero's pool 0.25 s later.
class PvpHero21PassiveBullet : public engine::Behaviour {
public:
    static constexpr float kRadius = 0.25f;
    static constexpr float kLength = 50.0f;

    bool isUsed = false;
    bool isMine = true;
    int32_t damage = 0, criRate = 0, criDamage = 0;
    float damageDelay = 0.03f;
    float attackDelay = 0.25f;
    engine::Ref<PvpHeroStatus> tempEnemy;

    void Init(bool isMine, int32_t damage, int32_t criRate, int32_t criDamage);

private:
    engine::Routine Sweep();
};

// Hero 21: on 30% of its ranged attacks looses line shots (one, two with battle skill 15, six during its
// active); its active is a rapid fire of +15, +30 or +45% attack speed by star for 10 s, with its hero
// buff also +25 attack speed for its side.
class PvpHero21 : public PvpHero {
public:
    engine::Ref<engine::GameObject> activeEffect, wingEffect;
    float activeTime = 10.0f;
    const engine::Prefab* bulletTemplate = nullptr;
    std::vector<engine::Ref<PvpHero21PassiveBullet>> bullets;
    engine::Ref<PvpHero21PassiveBullet> tempBullet;
    int32_t activeValue = 0;

    bool UseHeroActive() override;
    void DeadHero() override;
    void PassiveAttack() override;

    // A free line shot of the pool, or a new one (null without a template).
    PvpHero21PassiveBullet* GetBullet();
    // The shots of one passive as (start, direction) pairs: six during the active, two with battle
    // skill 15, one otherwise.
    std::vector<std::pair<engine::Vector3, engine::Vector3>> ShotLines() const;

private:
    engine::Routine RapidFire();
};
