#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/pvp/skills/pvp_hero.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// Hero 10: a fire burst around itself at its next swing once the counter is full; its hero buff widens
// the burst from 3.5 to 5.25 for the rest of the battle.
class PvpHero10 : public PvpHero {
public:
    static constexpr float kRange = 3.5f;
    static constexpr float kBuffedRange = 5.25f;
    static constexpr float kBuffedScale = 1.36f;

    engine::Ref<engine::GameObject> passiveEffect;
    std::vector<engine::Ref<engine::Collider>> explosionColliders;
    float activeValue = 1.0f;
    float activeRange = kRange;

    bool UseHeroActive() override;
    void SetHeroBuff() override;
    void DeadHero() override;
};
