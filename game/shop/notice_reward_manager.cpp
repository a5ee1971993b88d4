#include "game/shop/notice_reward_manager.h"

void Notice_Reward_Manager::CloseRewardPanel() {
    ++closeCount;
    if (rewardPanel) rewardPanel->Close();
}
