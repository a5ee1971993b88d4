#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class GameObject;
}

// Hero 15: every hit it takes renews a fury of +50% damage that ends five one-second ticks after the
// last hit, and releases a blast around it at most once per 2 s; its active is a critical stance of
// +50 critical rate and more critical damage by star for 10 s.
class PvpHero15 : public PvpHero {
public:
    static constexpr float kBlastRadius = 3.5f;
    static constexpr int32_t kFuryTicks = 5;

    engine::Ref<engine::GameObject> passiveEffect, activeEffect0, activeEffect1;
    float passiveAttackDelay = 2.0f;
    float passiveDelay = 1.0f;
    int32_t passiveTime = kFuryTicks;
    bool canPassiveAttack = true;
    float activeDelay = 10.0f;
    int32_t buffFactor = 50;
    engine::CoroutineHandle passiveRoutine;
    engine::CoroutineHandle activeRoutine;

    bool UseHeroActive() override;
    bool HeroPassive() override;
    void DeadHero() override;

private:
    engine::Routine Fury();
    engine::Routine BlastLockout();
    engine::Routine CriticalStance();
};
