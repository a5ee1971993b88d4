#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/pvp/skills/pvp_hero.h"

// Hero 17: shields the three most wounded units of its side (itself included) for 5 s, each shield a
// fifth of hero 17's maximum health; full-health units go by how far forward they stand.
class PvpHero17 : public PvpHero {
public:
    static constexpr int32_t kShields = 3;

    int32_t shieldCnt = 0;
    int32_t shieldValue = 0;
    // Per slot of the own roster: slot index, missing health, position z.
    std::vector<std::array<float, 3>> disList;
    int32_t tempCnt = 0;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;

    // The slots in shield order (most wounded first, then furthest forward, then slot order).
    std::vector<int32_t> ShieldOrder();
};
