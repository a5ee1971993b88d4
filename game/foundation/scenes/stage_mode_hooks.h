#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/behaviour.h"
#include "game/foundation/hooks/hook.h"
#include "game/foundation/scenes/game_mode.h"

// What the services read of the running stage mode. The stage scene's mode holder sets these while it
// exists; outside stage scenes they answer absent.
struct StageModeHooks {
    // The running mode.
    inline static Hook<std::optional<GameMode>()> gameMode;
    // The current mode manager's chapter; absent when the holder has no mode manager.
    inline static Hook<std::optional<int32_t>()> chapterIdx;
    // The current mode manager; the sound service and the developer counter look for their own
    // interfaces on it.
    inline static Hook<engine::Behaviour*()> modeManager;
};
