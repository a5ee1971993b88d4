#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/sprite.h"
#include "game/foundation/hooks/hook.h"

// What the lobby's shared pieces (the reward popup and its openers) ask of the screens above them. The
// lobby root sets the slots that reach its screens through its references while it is the lobby (and
// clears them when it goes), so each slot does what the screen does when the lobby has that screen and
// nothing otherwise; the special event's page sets its own. The inventory's and the shop's redraws are
// RefreshHooks', set by those screens.
struct LobbyScreenHooks {
    // Lobby click tutorial: start tutorial `step`.
    inline static Hook<void(int32_t step)> startClickTutorial;
    // Special event page: the token picture of the running season (null without the page).
    inline static Hook<std::shared_ptr<engine::Sprite>()> eventTokenSprite;
};
