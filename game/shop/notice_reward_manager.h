#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/foundation/popups/popup_fade.h"

// The shared reward popup.
class Notice_Reward_Manager : public engine::Behaviour {
public:
    engine::Ref<PopupFade> rewardPanel;
    int32_t closeCount = 0;

    // Closes the panel with its fade.
    void CloseRewardPanel();
};
