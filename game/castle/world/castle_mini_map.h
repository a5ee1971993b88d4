#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The castle minimap.
class CastleMiniMap : public engine::Behaviour {
public:
    engine::Ref<PopupFade> mapPanel;
    int32_t closeCount = 0;

    // Closes the panel with its fade.
    void CloseMap();
};
