#pragma once

#include <cstdint>

#include "game/foundation/hooks/hook.h"

// What a screen asks of a screen of a higher layer. The screen that owns the behaviour sets its slots
// while it exists and clears them when it goes; a slot nobody set does nothing.
struct MissionScreenHooks {
    // The mission screen re-evaluates whether a daily reward is due (the weekly re-check is
    // RefreshHooks::canRewardWeeklyMission, the achievements' RecordScreenHooks::canRewardAchieve).
    inline static Hook<void()> canRewardDailyMission;
};

struct ShopScreenHooks {
    // Opens the mystic cube page of the shop; then steps it back to the season `offeredIn` (1 the first)
    // when the cube screen has been made.
    inline static Hook<void()> openMysticCube;
    inline static Hook<void(int32_t offeredIn)> mysticCubeStepBack;
};
