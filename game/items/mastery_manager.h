#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The mastery screen.
class MasteryManager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> selectMasteryPanel;
    int32_t closeCount = 0;

    // Closes the panel with its fade.
    void ExitSelectMasteryPanel();
};
