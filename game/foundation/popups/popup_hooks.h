#pragma once

#include <cstdint>

#include "game/foundation/hooks/hook.h"

// What the popups ask of the services and screens above them: whether the back key may act, the close
// routes of the popups that belong to a screen, and the page moves after a popup closes. Each owner
// sets its hooks when it is created and clears them when it is destroyed.
struct PopupHooks {
    // ---- the back key ----
    // The request service runs (the request service); without it the back key does nothing.
    inline static Hook<bool()> requestServiceRunning;
    // The player's tutorial has reached the lobby's back key (the player record); without a record
    // the lobby ignores the back key.
    inline static Hook<bool()> tutorialAllowsBackKey;
    // The network-wait overlay is shown (the backend client's overlay).
    inline static Hook<bool()> networkWaitShown;
    // A lobby feature's click tutorial runs (the lobby root).
    inline static Hook<bool()> lobbyClickTutorialRuns;
    // The special event's roulette animation runs (the special event screen).
    inline static Hook<bool()> specialRouletteRuns;
    // The castle's hero special panel holds the back key while its relay is off (the castle root); a
    // story replay plays (the castle panels).
    inline static Hook<bool()> castleHeroSpecialBlocks;
    inline static Hook<bool()> castleStoryReplayRuns;

    // ---- close routes (PopupFade::closeIdx) ----
    // The lobby's routes 1 to 5, 7, 10, 11 and 99 (the lobby root).
    inline static Hook<void(int32_t closeIdx)> lobbyCloseRoute;
    // The castle's routes 1 and 2 (the castle root) and 3 to 7 (the castle panels).
    inline static Hook<void(int32_t closeIdx)> castleCloseRoute;
    inline static Hook<void(int32_t closeIdx)> castlePanelCloseRoute;

    // ---- page moves when a popup closes ----
    // Switches the lobby's tab bar to a page (the tab bar).
    inline static Hook<void(int32_t page)> moveTap;
    // Shows a shop category (the shop).
    inline static Hook<void(int32_t category)> shopCategory;
};
