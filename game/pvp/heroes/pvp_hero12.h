#pragma once

#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

class PvpHeroStatus;
class PvpHero12ActiveEffect;

// Hero 12: drains a tenth of the nearest enemy unit's health per star and heals the same share of its
// own; with its hero buff each drain also raises the side's health bonus of hero 12.
class PvpHero12 : public PvpHero {
public:
    engine::Ref<PvpHeroStatus> vampireTarget;
    float activeFactor = 0.2f;
    engine::Ref<PvpHero12ActiveEffect> myEffect;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;

    // What one drain adds to the side's bonus with the hero buff: a tenth of the drained share of the
    // target's health, divided by the star multiplier.
    static int32_t BuffBonus(float activeFactor, int32_t targetMaxHp, float starMultiplier);
};
