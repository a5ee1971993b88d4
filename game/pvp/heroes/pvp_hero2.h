/*
 * Declares a hero whose state is one effect object, toggled by use and death, and the last payout.
 */
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class GameObject;
}

// Hero 2: 10 gold per star for its side.
class PvpHero2 : public PvpHero {
public:
    engine::Ref<engine::GameObject> passiveEffect;
    int32_t tempGold = 0;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;
};
