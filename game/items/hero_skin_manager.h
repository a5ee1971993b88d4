#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The skin screen of one hero. Only its opening is here so far: the hero page opens it for the hero it
// previews; the looks, purchases and equips come with the skin screen itself.
class Hero_Skin_Manager : public engine::Behaviour {
public:
    int32_t selectedHeroIdx = -1;
    engine::Ref<PopupFade> panel;

    // Opens the screen's content for hero `hero` (0-based).
    void Init(int32_t hero) {
        selectedHeroIdx = hero;
        if (panel) panel->Open();
    }
};
