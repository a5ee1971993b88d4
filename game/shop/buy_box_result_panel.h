#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The box-opening result panel.
class BuyBoxResultPanel : public engine::Behaviour {
public:
    engine::Ref<PopupFade> resultPanel;
    int32_t closeCount = 0;

    // Closes the panel with its fade.
    void CloseResultPanel();
};
