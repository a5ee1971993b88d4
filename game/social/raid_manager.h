#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The raid lobby as the content-mode page reaches it: opening it, and its start button, which hands the
// raid type to the event start panel (`characterSelectRaid`, set by the lobby scene).
class Raid_Manager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> raid_panel;
    int32_t raid_type = 0;
    std::function<void(int32_t)> characterSelectRaid;

    // The start button: nothing while the raid is closed; with chapter progress past 59 the start panel
    // opens for `raid_type`, otherwise the notice "Chapter_Error" with "1-3".
    void Open_Raid_Panel();
    // Opens the raid lobby.
    void Open_Raid_Panel2();
};
