/*
 * Stores a reward's type, index and amount before opening its panel, and counts every close
 * request.
 */
#include "game/shop/notice_reward_manager.h"

void Notice_Reward_Manager::CloseRewardPanel() {
    ++closeCount;
    if (rewardPanel) rewardPanel->Close();
}

void Notice_Reward_Manager::Open_Reward_Panel(int32_t type, int32_t index, int32_t amount) {
    rewardType = type;
    rewardIndex = index;
    rewardAmount = amount;
    if (rewardPanel) rewardPanel->Open();
}
