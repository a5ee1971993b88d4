#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

// Hero 13: leaps behind the farthest enemy unit, untouchable until it lands, then strikes with a
// critical-rate bonus (and a critical-damage bonus with its hero buff) for 5 s.
class PvpHero13 : public PvpHero {
public:
    // The landing area of the lane.
    static constexpr float kMinX = -6.0f, kMaxX = 6.0f, kMinZ = 3.0f, kMaxZ = 14.0f;

    engine::Ref<PvpHeroStatus> jumpTarget;
    float jumpDelay = 0.25f;
    float jumpEffectDelay = 0.1f;
    float activeDelay = 5.0f;
    engine::Vector3 jumpPos;
    int32_t buffValue = 0;
    engine::CoroutineHandle activeRoutine;
    const engine::Prefab* jumpEffectTemplate = nullptr;
    engine::Ref<engine::GameObject> jumpStartEffect, jumpEndEffect, activeEffect;

    bool UseHeroActive() override;
    void DeadHero() override;

    // The landing point clamped into the lane (y kept).
    static engine::Vector3 ClampLanding(const engine::Vector3& point);

private:
    engine::Routine Leap();
    PvpHeroStatus* FarthestEnemy();
};
