#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class GameObject;
}

// Hero 0: a rally of its weapon type. Every living unit of its side with the same attack type (itself
// included) gets +10 % attack per star for 3 s.
class PvpHero0 : public PvpHero {
public:
    int32_t activeUpPer = 0;
    engine::Ref<engine::GameObject> activeEffect;

    bool CanUseActive() override;
    bool UseHeroActive() override;
    void DeadHero() override;
};
