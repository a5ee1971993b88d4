#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/screen_check.h"

// Opens every screen the game has, one after another, in a running client: the lobby's pages (one per
// tab of its tab bar), every scene the content registers, and on each scene every popup of its popup
// stack (each panel that opens and closes through the stack). Each screen is laid out and left to settle
// (its fades and openings done), then handed to `shot` with its name ("Lobby", "Lobby_Shop_Tab",
// "TarnhallCastle_CastleMiniMap") and the faults the screen check finds on it. A fault already found on an
// earlier screen of the same scene (the tab bar under every page) is given once.
class ScreenTour {
public:
    struct Screen {
        std::string name;
        // False for a scene that did not open: there is nothing of it to picture.
        bool shown = true;
        std::vector<engine::ScreenCheck::Fault> faults;
    };
    // Runs one frame of the game.
    using Step = std::function<void()>;
    using Shot = std::function<void(const Screen&)>;
    using Log = std::function<void(const std::string&)>;

    // Game seconds the look of a screen must stay the same before it counts as settled, and the longest
    // a screen is waited for (a screen that never stands still is taken then).
    static constexpr float kSettleSeconds = 0.4f;
    static constexpr float kLongestSettle = 4.0f;
    // The longest a scene change is waited for.
    static constexpr float kLongestLoad = 30.0f;

    // Starts from the scene the client shows now (a logged-in player's lobby, for the lobby's screens)
    // and ends in the last scene visited; the number of screens shot.
    static int32_t Visit(const Step& step, const Shot& shot, const Log& log);

    // Runs frames until the look of the screen has stayed the same for kSettleSeconds (at most
    // kLongestSettle).
    static void Settle(const Step& step);
};
