#pragma once

#include "game/foundation/hooks/hook.h"

// What the story asks of the screens above it. The lobby sets these while it exists.
struct StoryHooks {
    // The new player's opening story ended in the lobby: the lobby's first tutorial begins.
    inline static Hook<void()> startLobbyTutorial;
};
