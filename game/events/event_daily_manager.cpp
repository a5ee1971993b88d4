/*
 * Shows for three categories which start button fits today's entry count and how many entries are
 * left. The counts, the extra-entry flag and the ranking rows are read from PlayerInfo on each
 * call, so this class keeps only selectedTopIdx. Start refreshes the buttons once; choosing a
 * category changes the colours, ranking row and remaining text but not the buttons, so
 * UpdateEventTapButtons must be called again after a count changes. Click_Start hands the selected
 * index to the event mode manager.
 */
#include "game/events/event_daily_manager.h"

#include <string>

#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/events/event_mode_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/social/ranking_panel.h"

namespace {
const engine::Color kDimmed(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color kLit(1.0f, 1.0f, 1.0f, 1.0f);

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
// A missing player or an index outside the list counts as 0 entries, which the callers treat as a
// fresh day.
int32_t TowerCount(int32_t k) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || k < 0 || k >= static_cast<int32_t>(player->Record().topModeCounts.size())) return 0;
    return player->Record().topModeCounts[static_cast<size_t>(k)];
}
bool ExtraTaken() {
    return PlayerInfo::instance && PlayerInfo::instance->Record().seasonPass_daily_top;
}
}  // namespace

void Event_Daily_Manager::Start() {
    UpdateEventTapButtons();
}

// The extra entry is shared, so a category at count 1 shows UsedUp as soon as any category has
// taken it.
Event_Daily_Manager::EntryButton Event_Daily_Manager::ButtonFor(int32_t count, bool extraTaken) {
    if (count == 0) return EntryButton::Start;
    if (count == 1 && !extraTaken) return EntryButton::Extra;
    return EntryButton::UsedUp;
}

// Keep in step with ButtonFor: 0 here must match UsedUp. With the extra still free, count 0 gives
// 2 and count 1 gives 1.
int32_t Event_Daily_Manager::EntriesLeft(int32_t count, bool extraTaken) {
    if (count == 0) return extraTaken ? 1 : 2;
    if (count == 1 && !extraTaken) return 1;
    return 0;
}

// The argument is 1-based while selectedTopIdx is 0-based, so 3 selects index 2; other values
// leave the selection as it was.
void Event_Daily_Manager::TouchTopCategoryButton(int32_t c) {
    if (c < 1 || c > kCategories) return;
    selectedTopIdx = c - 1;
    for (int32_t k = 0; k < kCategories; ++k) {
        const size_t i = static_cast<size_t>(k);
        const bool on = k == selectedTopIdx;
        if (topCategoryBackgroundImages[i]) topCategoryBackgroundImages[i]->color = on ? kLit : kDimmed;
        if (topCategoryWeaponImages[i]) topCategoryWeaponImages[i]->color = on ? kLit : kDimmed;
        if (topCategoryTexts[i]) topCategoryTexts[i]->color = on ? topCategoryTextColors[i] : kDimmed;
    }
    UpdateEventTapRanking();
    const int32_t left = EntriesLeft(TowerCount(selectedTopIdx), ExtraTaken());
    if (remain_text) {
        remain_text->text = left > 0 ? engine::Format(Text("Event_Start_Remain"), left)
                                     : "<color=red>" + Text("Event_Start_3") + "</color>";
    }
}

void Event_Daily_Manager::UpdateEventTapButtons() {
    for (int32_t k = 0; k < kCategories; ++k) {
        const size_t i = static_cast<size_t>(k);
        const EntryButton shown = ButtonFor(TowerCount(k), ExtraTaken());
        if (topStartButtons[i]) topStartButtons[i]->SetActive(shown == EntryButton::Start);
        if (topAddButtons[i]) topAddButtons[i]->SetActive(shown == EntryButton::Extra);
        if (topOffStartButtons[i]) topOffStartButtons[i]->SetActive(shown == EntryButton::UsedUp);
    }
}

void Event_Daily_Manager::UpdateEventTapRanking() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || selectedTopIdx < 0 ||
        selectedTopIdx >= static_cast<int32_t>(player->Record().my_ranking.size()))
        return;
    const auto& row = player->Record().my_ranking[static_cast<size_t>(selectedTopIdx)];
    // An empty row leaves the panel showing its previous content.
    if (row && myRankingPanel) myRankingPanel->Init_Ranking_Panel(*row);
}

void Event_Daily_Manager::Click_Start() {
    if (event_mode_manager) event_mode_manager->Character_Select_Top(selectedTopIdx);
}
