/*
 * Fills a mission row from its design record and the player's saved progress. The three state
 * methods each call Fill for the name, count, bar and icon, then Shown for the buttons and the
 * cover. Fill also stores the row's index, which the touch handlers later pass to the mission
 * manager, so a state method has to run before a press can name the right mission.
 */
#include "game/events/weekly_mission_panel.h"

#include <string>

#include "game/account/record/player_info.h"
#include "game/events/mission_manager.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Gives null both while there is no data manager and for an index without a record, so callers
// need only one check.
const WeeklyMissionInfo* Record(int32_t k) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->weeklyMissionInfo.find(k);
    return found == data->weeklyMissionInfo.end() ? nullptr : &found->second;
}

int32_t Condition(int32_t k) {
    const WeeklyMissionInfo* info = Record(k);
    return info ? info->weeklyMissionCondition : 0;
}
}  // namespace

void WeeklyMissionPanel::Fill(int32_t k, int32_t shown, int32_t condition, float width, bool active) {
    currentIdx = k;
    const WeeklyMissionInfo* info = Record(k);
    if (missionNameText) missionNameText->text = info ? info->weeklyMissionName : std::string();
    if (missionAchieveText)
        missionAchieveText->text = std::to_string(shown) + " / " + std::to_string(condition);
    calcVec2 = engine::Vector2(width, 45.0f);
    if (slideImageRT) slideImageRT->SetSizeDelta(calcVec2);
    if (exp_image) exp_image->color = active ? color_active : color_deactive;
}

void WeeklyMissionPanel::Shown(bool move, bool claim, bool cover) {
    if (moveButton) moveButton->gameObject()->SetActive(move);
    if (achieveButton) achieveButton->gameObject()->SetActive(claim);
    if (blockPanel) blockPanel->SetActive(cover);
}

void WeeklyMissionPanel::InitMissionPanel1(int32_t k) {
    const int32_t condition = Condition(k);
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t progress =
        player && k >= 0 && static_cast<size_t>(k) < player->Record().userWeeklyMissionInfo.size()
            ? player->Record().userWeeklyMissionInfo[static_cast<size_t>(k)]
            : 0;
    // Without a record the condition is 0, and this test then gives an empty bar instead of
    // dividing by zero. With a full width of 485, progress 3 of 6 gives 242.5.
    const float width = condition > 0
                            ? sliderOriginWidth * static_cast<float>(progress) / static_cast<float>(condition)
                            : 0.0f;
    Fill(k, progress, condition, width, false);
    Shown(true, false, false);
}

void WeeklyMissionPanel::InitMissionPanel2(int32_t k) {
    const int32_t condition = Condition(k);
    // Passes the condition as the progress too, so the count reads as complete and the bar is full
    // without consulting the player's record.
    Fill(k, condition, condition, sliderOriginWidth, true);
    Shown(false, true, false);
}

void WeeklyMissionPanel::ClearMissionPanel(int32_t k) {
    const int32_t condition = Condition(k);
    Fill(k, condition, condition, sliderOriginWidth, true);
    Shown(false, false, true);
}

void WeeklyMissionPanel::TouchAchieveButton() {
    if (Mission_Manager::instance) Mission_Manager::instance->TouchAchieveButton_Weekly(currentIdx);
}

void WeeklyMissionPanel::TouchMoveButton() {
    if (Mission_Manager::instance) Mission_Manager::instance->TouchMoveButton_Weekly(currentIdx);
}
