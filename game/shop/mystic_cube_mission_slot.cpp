/*
 * Draws one mission row from the player record and forwards a tap on its claim button to the
 * board. Drawing also stores the reward bit that the tap will send, so Init_Mission_Slot has to
 * run before a tap can name the right step.
 */
#include "game/shop/mystic_cube_mission_slot.h"

#include <string>

#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/shop/mystic_cube_mission_manager.h"

void Mystic_Cube_Mission_Slot::Init_Mission_Slot(int32_t idx) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || idx < 0 || idx >= Mystic_Cube_Mission_Manager::kMissions) return;
    const int32_t progress = static_cast<size_t>(idx) < player->Record().mystic_mission.size()
                                 ? player->Record().mystic_mission[static_cast<size_t>(idx)]
                                 : 0;
    auto claimed = [&](int32_t bit) {
        return bit >= 0 && static_cast<size_t>(bit) < player->Record().mystic_reward_bit.size() &&
               player->Record().mystic_reward_bit[static_cast<size_t>(bit)];
    };
    // The current step is the first one not claimed; with all five claimed it stays the last one.
    int32_t step = 0;
    // Stops at step 4 at the latest. For mission 2 with bits 10 and 11 claimed, step becomes 2,
    // bit 12 and target 5.
    while (step < Mystic_Cube_Mission_Manager::kSteps - 1 &&
           claimed(idx * Mystic_Cube_Mission_Manager::kSteps + step))
        ++step;
    const int32_t bit = idx * Mystic_Cube_Mission_Manager::kSteps + step;
    const int32_t target = 2 * step + 1;
    const bool claimable = !claimed(bit) && progress >= target;
    if (mission_title) {
        mission_title->text = engine::Format(
            LocalizationService::Instance()->GetTextByKey(Mystic_Cube_Mission_Manager::TitleKey(idx)),
            target);
    }
    if (mission_count) mission_count->text = std::to_string(progress) + "/" + std::to_string(target);
    if (claimable) {
        if (achieveButton) achieveButton->SetActive(true);
        // Progress can be past the target, such as 7 of 3, so the bar is set to full width instead
        // of being scaled.
        calcVec2 = engine::Vector2(sliderOriginWidth, kBarHeight);
        if (slideImageRT) slideImageRT->SetSizeDelta(calcVec2);
    } else {
        if (achieveButton) achieveButton->SetActive(false);
        const int32_t lastTarget = 2 * (Mystic_Cube_Mission_Manager::kSteps - 1) + 1;
        // Progress of 9 meets every target, so a row that still can't be claimed has its last step
        // claimed.
        if (progress >= lastTarget) {
            calcVec2 = engine::Vector2(sliderOriginWidth, kBarHeight);
            if (blockPanel) blockPanel->SetActive(true);
        } else {
            // Progress is below target here, so the bar stays short of full: 4 of 5 gives 620 * 4
            // / 5 = 496. Negative progress draws as empty.
            const float shown = progress > 0 ? static_cast<float>(progress) : 0.0f;
            calcVec2 = engine::Vector2(sliderOriginWidth * shown / static_cast<float>(target), kBarHeight);
        }
        if (slideImageRT) slideImageRT->SetSizeDelta(calcVec2);
        transform()->SetAsLastSibling();
    }
    // Holds the bit across all missions (0 to 29), not the mission number.
    mission_idx = bit;
}

void Mystic_Cube_Mission_Slot::Touch_Achieve_Button() {
    if (mission_manager) mission_manager->Get_Reward(mission_idx);
}
