#pragma once

#include <cstdint>

#include "game/foundation/hooks/hook.h"

// What a raid boss asks of the raid mode manager above it. The raid manager sets the hooks when it is
// created and clears them when destroyed; outside a raid they do nothing.
struct RaidBossHooks {
    // Every hit counted on the boss: the figure goes into the run's damage total.
    inline static Hook<void(int32_t dmg)> updateDamage;
    // The boss's final attack has ended: the next turn's hero comes in.
    inline static Hook<void()> startInitNewHero;
    // The camera's long shake (seconds, amount), its shake amount alone, and the wide framing of the boss.
    inline static Hook<void(float seconds, float amount)> longShake;
    inline static Hook<void(float amount)> shakeAmount;
    inline static Hook<void()> wideBossFraming;
    // The camera's long shake for at least `seconds`, at its current amount.
    inline static Hook<void(float seconds)> shake;
    // The per-hero damage the raid keeps for turn `turn` (0 to 2), 0 outside a raid.
    inline static Hook<int64_t(int32_t turn)> heroDamage;
    // The camera back to its normal framing after the wide one.
    inline static Hook<void()> resetFraming;
};
