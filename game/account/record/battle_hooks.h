#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/transform.h"
#include "game/foundation/hooks/hook.h"

// The raid's choice of heroes that changes the battle stats: hero 16 is one of the three raid heroes;
// hero 14 is one of them and wears skin 9.
struct RaidHeroChoice {
    bool Hero16 = false;
    bool HeroSkin9 = false;
};

// What the player record and the battle stat snapshot ask of the battle above them. Each owner sets its
// hooks when it is created and clears them when destroyed; outside a stage they do nothing and answer
// absent, false or 0.
struct BattleHooks {
    // The hero (the hero's stat component): its damage in the run, whether healing is held back (the
    // hero fell, or hero 12's passive runs), and its transform for effects placed on it.
    inline static Hook<int32_t()> heroDamage;
    inline static Hook<bool()> heroHealBlocked;
    inline static Hook<engine::Transform*()> heroTransform;
    // Shows the icon of a skill or passive (kind, id) in the next info slot (the stage's skill manager).
    inline static Hook<void(int32_t kind, int32_t id)> showInfoSlotSkill;
    // The raid mode manager's hero choice (the mode holder; absent without a raid mode manager).
    inline static Hook<std::optional<RaidHeroChoice>()> raidHeroes;
    // Stores the hero's current HP for a resumed run (the stage's save manager).
    inline static Hook<void()> savePlayerHp;
};
