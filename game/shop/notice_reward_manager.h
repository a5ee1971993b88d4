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
    // Fills and opens the reward popup: type 0 with index 5 is energy.
    void Open_Reward_Panel(int32_t type, int32_t index, int32_t amount);
    int32_t rewardType = 0;
    int32_t rewardIndex = 0;
    int32_t rewardAmount = 0;
};
