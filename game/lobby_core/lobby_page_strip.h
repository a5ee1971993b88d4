#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

// The lobby's strip of pages as the tab bar moves it: the page shown and the two moves. The lobby's
// pager implements it; the tab bar holds it by this base so that it needs nothing of the pages.
class LobbyPageStrip : public engine::Behaviour {
public:
    // The page shown (0 shop to 4 content modes).
    int32_t lobbyIdx = 0;

    // Moves the strip from page `prev` to `next`: a slide for next >= 0, a jump to page -next otherwise.
    virtual void MovePage(int32_t prev, int32_t next) = 0;
    // The strip at the shop page at once.
    virtual void MoveShopTap() = 0;
};
