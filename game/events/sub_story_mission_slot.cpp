/*
 * Paints one milestone row in one of three states: still ahead, ready to claim, or claimed. Each
 * state method first calls CommonTexts for the shared texts and the reward picture, then sets what
 * differs: mission 1's progress text, the bar, the button, the cover and the animator. Tokens are
 * read from the player record at each call, so a row changes only when a state method runs again.
 */
#include "game/events/sub_story_mission_slot.h"

#include <algorithm>
#include <string>

#include "engine/math/vector3.h"
#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/events/sub_story_panel_manager.h"
#include "game/foundation/localisation/localization_service.h"

namespace {

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

int32_t Tokens() {
    const PlayerInfo* player = PlayerInfo::instance;
    return player ? player->Record().anniversary_token : 0;
}

}  // namespace

void SubStoryMissionSlot::SetBar(engine::Vector2 size) {
    calcVec2 = size;
    if (slideImageRT) slideImageRT->SetSizeDelta(size);
}

void SubStoryMissionSlot::CommonTexts(int32_t i) {
    const int32_t t = Tokens();
    if (i <= 1) {
        if (missionText) missionText->text = Text("Event_First_Reward_Condition");
    } else {
        const int32_t target = Target(i);
        if (missionText)
            missionText->text =
                engine::Format(Text("SubStory_Misstion_Title"), Text("SubStory_2_Token"), target);
        // The count is capped for display only: with 1,250 tokens, mission 5 reads 1000 / 400.
        if (missionAchieveText)
            missionAchieveText->text =
                (t > 999 ? std::string("1000") : std::to_string(t)) + " / " + std::to_string(target);
    }
    currentIdx = i;
    if (rewardImage && subStoryPanelManager) rewardImage->sprite = subStoryPanelManager->Get_Reward_Image(i);
    if (rewardCntText && subStoryPanelManager && i >= 1 && i <= SubStoryPanelManager::kMissions)
        rewardCntText->text = subStoryPanelManager->reward_amounts[static_cast<size_t>(i - 1)];
}

void SubStoryMissionSlot::InitMissionPanel_No(int32_t i) {
    CommonTexts(i);
    if (i <= 1) {
        if (missionAchieveText) missionAchieveText->text = "0 / 1";
        SetBar(engine::Vector2(0.0f, 45.0f));
    } else {
        // The divisor is at least 100, as mission 1 is handled above. With 150 tokens mission 4
        // asks 300, so the bar gets 310 of 620. The panel manager picks this state only below the
        // target, which keeps the ratio under 1.
        const float ratio = static_cast<float>(Tokens()) / static_cast<float>(Target(i));
        SetBar(engine::Vector2(sliderOriginWidth * ratio, kBarHeight));
    }
    if (achieveButton) achieveButton->SetActive(false);
    if (blockPanel) blockPanel->SetActive(false);
    if (myAnimator) myAnimator->SetEnabled(false);
    if (rewardImage) rewardImage->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void SubStoryMissionSlot::InitMissionPanel_Ready(int32_t i) {
    CommonTexts(i);
    // CommonTexts leaves mission 1's progress text alone, so each state method has to write it.
    if (i <= 1 && missionAchieveText) missionAchieveText->text = "1 / 1";
    SetBar(engine::Vector2(sliderOriginWidth, kBarHeight));
    if (achieveButton) achieveButton->SetActive(true);
    if (blockPanel) blockPanel->SetActive(false);
    if (myAnimator) myAnimator->SetEnabled(true);
}

void SubStoryMissionSlot::ClearMissionPanel(int32_t i) {
    CommonTexts(i);
    if (i <= 1 && missionAchieveText) missionAchieveText->text = "1 / 1";
    SetBar(engine::Vector2(sliderOriginWidth, kBarHeight));
    if (achieveButton) achieveButton->SetActive(false);
    if (blockPanel) blockPanel->SetActive(true);
    if (myAnimator) myAnimator->SetEnabled(false);
    if (rewardImage) rewardImage->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}
