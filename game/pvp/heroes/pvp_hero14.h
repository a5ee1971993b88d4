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

// Hero 14's magic shot: flies a random cubic curve to the aim point of the magic attack it follows and
// breaks on the first enemy unit (or the enemy castle, for a shot fired at it) or wall it touches, or at
// the end of its curve without harm. It is removed 1 s after breaking.
class PvpHero14Active : public engine::Behaviour {
public:
    bool isMine = true;
    int32_t soundType = 99;
    int32_t damage = 0, criRate = 0, criDamage = 0;
    engine::Ref<engine::Collider> bulletCollider;
    bool isStop = false;
    engine::Ref<engine::GameObject> hitEffect;
    std::array<engine::Vector3, 4> m_points{};
    float m_timerMax = 1.0f;
    float m_timerCurrent = 0.0f;
    float m_speed = 3.5f;
    float offDelay = 1.0f;
    bool isOnlyCastle = false;

    void Init(bool isMine, const engine::Vector3& start, const engine::Vector3& end, int32_t damage,
              int32_t criRate, int32_t criDamage, bool isOnlyCastle);
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    void Break();
};

// Hero 14: revives once per life at full health with 20% more maximum health (taking double damage for
// the rest of that life); its active casts faster for 10 s and adds a magic shot to each magic attack,
// with its hero buff also a damaging aura that halves the healing of the units it hits.
class PvpHero14 : public PvpHero {
public:
    static constexpr int32_t kAuraPulses = 19;
    static constexpr float kAuraRadius = 3.0f;

    engine::Ref<engine::GameObject> passiveEffect, activeEffect, wingEffect;
    const engine::Prefab* activeBulletTemplate = nullptr;
    engine::Ref<PvpHero14Active> tempActive;
    float activeTime = 10.0f;
    int32_t calcDamage = 0;
    float heroBuff14Delay = 0.5f;
    engine::Ref<PvpHeroStatus> tempHero;

    bool UseHeroActive() override;
    bool HeroPassive() override;
    void DeadHero() override;
    void ActiveAttack(const engine::Vector3& destination, bool isOnlyCastle) override;
    void SetHeroBuff() override;

private:
    engine::Routine RapidCasting();
    engine::Routine RevivalShow();
    engine::Routine Aura();
};
