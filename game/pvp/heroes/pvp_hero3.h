#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class Prefab;
}
class PvpHero3Active;

// Hero 3: a serpent bolt that weaves down the lane and bursts at the first thing it meets; with its hero
// buff a second, mirrored bolt.
class PvpHero3 : public PvpHero {
public:
    const engine::Prefab* passiveTemplate = nullptr;
    engine::Ref<PvpHero3Active> tempBullet;
    int32_t tempDamage = 0;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;

private:
    void Shoot(int32_t dirType);
};
