#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/behaviour.h"

// The player's profile screen, as far as the lobby's captain tutorial uses it: the profile fetched and
// filled without opening, the user-information panel, the captain change panel, and the captain change
// itself. Only these operations are here so far; the screen's own views come with the profile screen.
class User_Info_Manager : public engine::Behaviour {
public:
    bool profileFilled = false;
    bool infoPanelOpen = false;
    bool changePanelOpen = false;
    // Called with the new captain's hero number after the backend accepted the change.
    std::function<void(int32_t)> onCaptainChanged;

    void Open_Info_Panel_Lobby_Tutorial() { profileFilled = true; }
    void Open_Info_Panel_Lobby_Tutorial2() { infoPanelOpen = true; }
    void Open_change_Panel() { changePanelOpen = true; }
    // Makes hero number `heroNumber` (1-based) the captain: only a hero the player owns, and the record
    // changes only after the backend's "OK". False when nothing was sent.
    bool Change_Captain_Hero(int32_t heroNumber);
};
