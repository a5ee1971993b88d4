#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class Prefab;
}
class PvpHero11Active;

// Hero 11: a hex orb that bursts at the first thing it meets and weakens every enemy unit around it.
class PvpHero11 : public PvpHero {
public:
    const engine::Prefab* passiveTemplate = nullptr;
    engine::Ref<PvpHero11Active> myPassive;
    int32_t debuffValue = 20;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;
};
