#pragma once

#include <cstdint>

#include "game/foundation/hooks/hook.h"

// What the shared components ask of the running stage's interface, set by the interface while it exists.
struct StageInterfaceHooks {
    // True while play shows: no panel and no pause over the stage. Unset outside stage scenes.
    inline static Hook<bool()> playShown;
    // Opens the chapter story panel at part idx.
    inline static Hook<void(int32_t idx)> openStoryPanel;
};
