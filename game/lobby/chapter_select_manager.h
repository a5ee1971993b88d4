#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The lobby's chapter selection.
class Chapter_Select_Manager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> chapterPanel;
    int32_t closeCount = 0;

    // Closes the panel with its fade.
    void Close_Chapter_Panel();
};
