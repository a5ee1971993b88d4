#pragma once

#include <cstdint>

#include "game/foundation/hooks/hook.h"

// What a raid hero's set-up asks of the raid mode manager above it. The raid manager sets the hooks when
// it is created and clears them when destroyed; outside a raid they answer false or 0 and do nothing.
struct HeroRaidHooks {
    // The raid line-up holds hero 17: every other raid hero runs hero 17's shield cycle.
    inline static Hook<bool()> lineUpHasHero17;
    // Which raid boss is fought (0 or 1).
    inline static Hook<int32_t()> raidType;
    // Records the current raid hero's attack and maximum HP.
    inline static Hook<void(int32_t att, int32_t hp)> setPlayerStatusInfo;
    // The raid hero fell for good: the raid ends its turn (the next hero comes, or the run ends).
    inline static Hook<void()> heroDied;
};
