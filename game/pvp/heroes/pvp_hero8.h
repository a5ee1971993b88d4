#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

class PvpHeroStatus;

// Hero 8: charms the nearest enemy unit for 3 s: it walks towards hero 8 and takes 20, 50 or 100 % more
// damage.
class PvpHero8 : public PvpHero {
public:
    engine::Ref<PvpHeroStatus> charmTarget;
    int32_t activeValue = 20;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;
};
