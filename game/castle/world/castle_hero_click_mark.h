#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The mark over a clicked castle hero, with its popup.
class CastleHeroClickMark : public engine::Behaviour {
public:
    engine::Ref<PopupFade> markPanel;
    int32_t offCount = 0;

    // Hides the mark; with isClose the mark's popup closes too.
    void OffMark(bool isClose);
};
