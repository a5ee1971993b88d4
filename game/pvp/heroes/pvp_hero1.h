#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class Prefab;
}
class PvpHero1Active;

// Hero 1: an arrow volley of poisoned arrows at star multiplier × its attack.
class PvpHero1 : public PvpHero {
public:
    const engine::Prefab* passiveTemplate = nullptr;
    engine::Ref<PvpHero1Active> myPassive;
    int32_t tempDamage = 0;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;
};
