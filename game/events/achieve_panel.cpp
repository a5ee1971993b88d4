/*
 * Fills one achievement row and forwards its claim button to the mission manager. Both Init
 * methods go through Fill, which remembers the achievement's key in currentIdx, so a row must be
 * filled before its button can claim the right entry.
 */
#include "game/events/achieve_panel.h"

#include <string>

#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/events/mission_manager.h"
#include "game/foundation/design_data/data_manager.h"

void AchievePanel::Fill(int32_t k, bool claimable) {
    currentIdx = k;
    const DataManager* data = DataManager::instance;
    // Stays null when the data manager or the entry is missing; name and reward are then blanked,
    // so a reused row does not keep old text.
    const AchieveInfo* info = nullptr;
    if (data) {
        const auto found = data->achieveInfo.find(k);
        if (found != data->achieveInfo.end()) info = &found->second;
    }
    const int64_t progress = Mission_Manager::AchieveProgress(k);
    const int64_t target = Mission_Manager::AchieveTarget(k);
    if (achieveNameText)
        achieveNameText->text = info ? engine::Format(info->achieveName, target) : std::string();
    if (achieveRewardText)
        achieveRewardText->text = info ? std::to_string(info->achieveReward) : std::string();
    if (achieveSliderText)
        achieveSliderText->text = std::to_string(progress) + " / " + std::to_string(target);
    float width = sliderOriginWidth;
    // A claimable row keeps the full width whatever its progress. Otherwise the width is
    // proportional: 30 of 120 gives 485 * 30 / 120 = 121.25, and a target of 0 or less gives an
    // empty bar instead of a division by zero.
    if (!claimable) {
        width =
            target > 0 ? sliderOriginWidth * static_cast<float>(progress) / static_cast<float>(target) : 0.0f;
    }
    calcVec2 = engine::Vector2(width, 45.0f);
    if (achieveSliderIamge) achieveSliderIamge->SetSizeDelta(calcVec2);
    if (achieveRewardButton) achieveRewardButton->interactable = claimable;
}

void AchievePanel::InitAchievePanel1(int32_t k) {
    Fill(k, true);
}

void AchievePanel::InitAchievePanel2(int32_t k) {
    Fill(k, false);
}

void AchievePanel::TouchRewardButton() {
    if (Mission_Manager::instance) Mission_Manager::instance->TouchRewardButton(currentIdx);
}
