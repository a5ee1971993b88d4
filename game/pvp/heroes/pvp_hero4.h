#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class Prefab;
}
class PvpHero4Active;

// Hero 4: a piercing bolt that hurts every enemy unit it passes for 2 s; with its hero buff each further
// unit hit takes 0.2 more.
class PvpHero4 : public PvpHero {
public:
    const engine::Prefab* passiveTemplate = nullptr;
    engine::Ref<PvpHero4Active> myActive;
    int32_t tempDamage = 0;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;
};
