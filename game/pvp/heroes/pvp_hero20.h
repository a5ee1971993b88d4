#pragma once

#include <cstdint>

#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class GameObject;
}

// Hero 20: a war cry of +100, +150 or +200% damage by star for 10 s that cuts the enemy units' damage
// by 30% (50% with its hero buff) for 5 s; the battle renews the cut after each summon while it runs.
// War cries may overlap, each taking back its own bonus.
class PvpHero20 : public PvpHero {
public:
    engine::Ref<engine::GameObject> activeEffect, activeEffect2;
    int32_t buffValue = 100;
    int32_t debuffValue = 30;
    float passiveDelay = 10.0f;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;
    void StartDebuff() override;

private:
    engine::Routine WarCry(int32_t bonus);
};
