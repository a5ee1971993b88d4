/*
 * Draws one daily mission in one of three states: in progress, ready to claim, or covered. Each
 * state method takes the target from the design data, gives Fill the numbers and bar width, and
 * lets Shown pick the single visible element among move button, claim button and cover. Fill also
 * stores the mission index that the touch methods forward to Mission_Manager, so a panel must be
 * filled before its buttons are used.
 */
#include "game/events/daily_mission_panel.h"

#include <string>

#include "game/account/record/player_info.h"
#include "game/events/mission_manager.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Null when the design data is absent or has no mission k.
const DailyMissionInfo* Record(int32_t k) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->dailyMissionInfo.find(k);
    return found == data->dailyMissionInfo.end() ? nullptr : &found->second;
}

// An index outside the player's list counts as no progress.
int32_t Progress(int32_t k) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || k < 0 || static_cast<size_t>(k) >= player->Record().userDailyMissionInfo.size()) return 0;
    return player->Record().userDailyMissionInfo[static_cast<size_t>(k)];
}
}  // namespace

bool DailyMissionPanel::Fill(int32_t k, int32_t shown, int32_t condition, float width) {
    // Stored before the lookup, so the buttons refer to mission k even when its design entry is
    // missing and the texts keep their old content.
    currentIdx = k;
    const DailyMissionInfo* info = Record(k);
    if (!info) return false;
    if (rewardExpText) rewardExpText->text = std::to_string(info->dailyMissionExp);
    if (missionNameText) missionNameText->text = info->dailyMissionName;
    if (missionAchieveText)
        missionAchieveText->text = std::to_string(shown) + " / " + std::to_string(condition);
    calcVec2 = engine::Vector2(width, 45.0f);
    if (slideImageRT) slideImageRT->SetSizeDelta(calcVec2);
    return true;
}

void DailyMissionPanel::Shown(bool move, bool claim, bool cover) {
    if (moveButton) moveButton->gameObject()->SetActive(move);
    if (achieveButton) achieveButton->gameObject()->SetActive(claim);
    if (blockPanel) blockPanel->SetActive(cover);
}

void DailyMissionPanel::InitMissionPanel1(int32_t k) {
    const DailyMissionInfo* info = Record(k);
    const int32_t condition = info ? info->dailyMissionCondition : 0;
    // Progress 3 of 4 gives a bar of three quarters of sliderOriginWidth.
    const int32_t progress = Progress(k);
    // The bar's share in floating point; a condition of 0 never reaches this state with progress below it.
    const float width = condition > 0
                            ? sliderOriginWidth * static_cast<float>(progress) / static_cast<float>(condition)
                            : 0.0f;
    Fill(k, progress, condition, width);
    Shown(true, false, false);
}

void DailyMissionPanel::InitMissionPanel2(int32_t k) {
    const DailyMissionInfo* info = Record(k);
    const int32_t condition = info ? info->dailyMissionCondition : 0;
    // The condition is also passed as the progress, so a finished mission reads "5 / 5" even if
    // the player's count went beyond 5.
    Fill(k, condition, condition, sliderOriginWidth);
    Shown(false, true, false);
}

void DailyMissionPanel::ClearMissionPanel(int32_t k) {
    const DailyMissionInfo* info = Record(k);
    const int32_t condition = info ? info->dailyMissionCondition : 0;
    Fill(k, condition, condition, sliderOriginWidth);
    Shown(false, false, true);
}

void DailyMissionPanel::TouchAchieveButton() {
    if (Mission_Manager::instance) Mission_Manager::instance->TouchAchieveButton(currentIdx);
}

void DailyMissionPanel::TouchMoveButton() {
    if (Mission_Manager::instance) Mission_Manager::instance->TouchMoveButton(currentIdx);
}
