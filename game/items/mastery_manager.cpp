// The mastery page: level-up marks per type, the detail popup and the level-up request.
#include "game/items/mastery_manager.h"

#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_growth.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/ability_manager.h"
#include "game/items/growth_ui.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/lobby_core/mission_progress.h"
#include "game/lobby_core/tap_manager.h"

namespace {

// Mission numbers that OnReply hands to CountMission, the first with the daily counter and the
// second with the achievement counter.
constexpr int32_t kMasteryDaily = 6;
constexpr int32_t kMasteryAchieve = 5;

// Null when the design data is absent or has no row for m, and callers treat that as "nothing to
// do". The pointer aims into the loaded table, so use it at once and don't keep it.
const MasteryInfo* Mastery(int32_t m) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->masteryInfo.find(m);
    return found == DataManager::instance->masteryInfo.end() ? nullptr : &found->second;
}

// Rows are keyed by the level being left: the row for level 4 prices the step from 4 to 5. A
// missing row means no further step can be bought, which DrawValues shows as MAX.
const UpgradeInfo* Price(int32_t level) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->upgradeMasteryInfo.find(level);
    return found == DataManager::instance->upgradeMasteryInfo.end() ? nullptr : &found->second;
}

int32_t LevelOf(int32_t m) {
    return PlayerInfo::instance ? growth_ui::At(PlayerInfo::instance->Record().userMasteryLevelInfo, m) : 0;
}

// Scrolls for a mastery type sit at 8 + type, so types 1 to 3 use 9 to 11. The scroll name, the
// icon and the spending in OnReply use the same offset and must change together with this one.
int32_t ScrollsOf(int32_t type) {
    return PlayerInfo::instance ? growth_ui::At(PlayerInfo::instance->Record().userScrollInfo, 8 + type) : 0;
}

std::string Percent(int64_t value) {
    return std::to_string(value) + "%";
}

}  // namespace

void MasteryManager::Start() {
    const PlayerInfo* player = PlayerInfo::instance;
    for (size_t i = 0; i < masteryLvTexts.size(); ++i) {
        if (masteryLvTexts[i] && player)
            masteryLvTexts[i]->text = levelS + std::to_string(LevelOf(static_cast<int32_t>(i)));
    }
    // Each cell says which mastery it is.
    for (size_t i = 0; i < masteryNameTexts.size(); ++i) {
        const MasteryInfo* mastery = Mastery(static_cast<int32_t>(i));
        if (masteryNameTexts[i]) masteryNameTexts[i]->text = mastery ? mastery->masteryName : std::string();
    }
    // Each call refreshes the count of one type, so the shared highlight reflects the whole table
    // only after the third.
    for (int32_t t = 1; t <= 3; ++t) CanLevelUpMastery(t);
}

// Tests the level cap, the price row and the scrolls, but not gold; a marked mastery can therefore
// still end in the gold popup on touch. With 3 scrolls required, holding 3 passes and holding 2
// does not.
bool MasteryManager::CanLevelUp(int32_t m) const {
    const MasteryInfo* mastery = Mastery(m);
    if (!mastery) return false;
    const int32_t level = LevelOf(m);
    const UpgradeInfo* price = Price(level);
    return level < mastery->masteryMax && price &&
           ScrollsOf(mastery->masteryType) >= price->requireIngredient;
}

// Recounts one type from scratch. Masteries of a type draw on the same scrolls, so spending on one
// can clear the marks of its siblings; call this after a change to that type's scrolls or levels.
// Types outside 1 to 3 are refused because the type indexes the count array.
void MasteryManager::CanLevelUpMastery(int32_t type) {
    if (type < 1 || type > 3) return;
    int32_t& count = canLevelUpCounts[static_cast<size_t>(type - 1)];
    count = 0;
    if (DataManager::instance) {
        for (const auto& [m, mastery] : DataManager::instance->masteryInfo) {
            if (mastery.masteryType != type) continue;
            const bool can = CanLevelUp(m);
            // A mastery without a mark image in the page is still counted below.
            if (m >= 0 && m < static_cast<int32_t>(upImages.size())) growth_ui::SetShown(upImages[m], can);
            if (can) ++count;
        }
    }
    // Uses the stored counts of all three types, so a type that drops to zero does not put out the
    // highlight while another still has a candidate.
    const bool any = canLevelUpCounts[0] > 0 || canLevelUpCounts[1] > 0 || canLevelUpCounts[2] > 0;
    growth_ui::SetShown(redHighlightImage, any);
    if (TapManager::instance) TapManager::instance->UpdateCanLevelUpMastery(any);
}

// The current and next value, the requirement line and the price of mastery m at its level.
void MasteryManager::DrawValues(int32_t m, bool redWhenShort) {
    const MasteryInfo* mastery = Mastery(m);
    if (!mastery) return;
    const int32_t level = LevelOf(m);
    // Widened before multiplying so that a large rise cannot overflow 32 bits. With a rise of 5 at
    // level 3 the current value is 15% and the next is 20%.
    const int64_t value = static_cast<int64_t>(mastery->masteryRise) * level;
    growth_ui::SetText(masteryLevelText, levelS + std::to_string(level));
    growth_ui::SetText(masteryPreValueText, Percent(value));
    const UpgradeInfo* price = Price(level);
    if (level == kMaxShownLevel || !price) {
        growth_ui::SetText(masteryValueText, Percent(value));
        growth_ui::SetText(masteryIngredientText, "MAX");
        growth_ui::SetShown(maxLevelText, true);
        growth_ui::SetShown(levelUpText, false);
        if (goldText) goldText->gameObject()->SetActive(false);
    } else {
        growth_ui::SetText(masteryValueText, Percent(value + mastery->masteryRise));
        if (arrowImgae) arrowImgae->gameObject()->SetActive(true);
        std::string name;
        if (DataManager::instance) {
            const auto scroll = DataManager::instance->scrollInfo.find(8 + mastery->masteryType);
            if (scroll != DataManager::instance->scrollInfo.end()) name = scroll->second.scrollName;
        }
        const int32_t held = ScrollsOf(mastery->masteryType);
        const std::string count = std::to_string(held) + " / " + std::to_string(price->requireIngredient);
        // The count turns red only when the caller asks for it: opening the popup does, the redraw
        // after a level-up does not. Holding 2 of 5 reads "2 / 5" either way.
        growth_ui::SetText(masteryIngredientText, redWhenShort && held < price->requireIngredient
                                                      ? name + " : " + growth_ui::Red(count)
                                                      : name + " : " + count);
        if (goldText) {
            goldText->gameObject()->SetActive(true);
            goldText->text = std::to_string(price->requireGold);
        }
        growth_ui::SetShown(maxLevelText, false);
        growth_ui::SetShown(levelUpText, true);
    }
    if (masteryIngredientImage)
        masteryIngredientImage->sprite = AtlasManager::Find(5, 8 + mastery->masteryType);
}

// An unknown m leaves the popup and the selection untouched. Otherwise selectedIdx becomes the
// mastery that the level-up button acts on.
void MasteryManager::SelectMasteryButton(int32_t m) {
    const MasteryInfo* mastery = Mastery(m);
    if (!mastery) return;
    if (selectMasteryPanel) selectMasteryPanel->Open();
    selectedIdx = m;
    if (masteryBackgroundImage) masteryBackgroundImage->sprite = AtlasManager::Find(1, m);
    growth_ui::SetText(masteryNameText, mastery->masteryName);
    growth_ui::SetText(masteryDetailText, mastery->masteryDetail);
    // Three consecutive masteries share a grade sprite: 0 to 2 take the first, 3 to 5 the second.
    const size_t group = static_cast<size_t>(m / 3);
    if (mastery_grade && group < gradeSprite.size()) mastery_grade->sprite = gradeSprite[group];
    DrawValues(m, true);
}

// A reply still on its way is booked as usual after this; only the popup redraw is skipped, since
// selectedIdx no longer matches.
void MasteryManager::ExitSelectMasteryPanel() {
    selectedIdx = -1;
    if (selectMasteryPanel) selectMasteryPanel->Close();
}

// Checks locally before asking the server. Gold comes first, so a player short of both gold and
// scrolls sees only the gold popup.
void MasteryManager::TouchLevelUpButton() {
    const PlayerInfo* player = PlayerInfo::instance;
    const MasteryInfo* mastery = Mastery(selectedIdx);
    if (!player || !mastery) return;
    const int32_t level = LevelOf(selectedIdx);
    if (level > kMaxShownLevel - 1) return;
    const UpgradeInfo* price = Price(level);
    if (!price) return;
    if (player->Record().userGold < price->requireGold) return growth_ui::OpenGoldLack();
    if (ScrollsOf(mastery->masteryType) < price->requireIngredient)
        return growth_ui::Notice("Lobby_Ingredient_Lack_Detail");
    if (level < mastery->masteryMax) CanLevelUpMastery_Server();
}

void MasteryManager::CanLevelUpMastery_Server() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameGrowth* server = ServerFunctionGameGrowth::Running();
    const MasteryInfo* mastery = Mastery(selectedIdx);
    if (!player || !server || !mastery) return;
    // The selection can change while the request is pending, so the mastery and its level are
    // captured now and passed to OnReply.
    const int32_t m = selectedIdx;
    const int32_t level = LevelOf(m);
    const engine::Ref<MasteryManager> self(this);
    server->Upgrade_Mastery(player->Record().userID, mastery->masteryIdx,
                            [self, m, level](const std::string& code) {
                                if (self) self->OnReply(m, level, code);
                            });
}

// Local state changes only on "OK"; the other codes lead to a popup, a notice or, for "MAX",
// nothing.
void MasteryManager::OnReply(int32_t m, int32_t oldLevel, const std::string& code) {
    if (code == "GOLD") return growth_ui::OpenGoldLack();
    if (code == "SCROLL") return growth_ui::Notice("Lobby_Ingredient_Lack_Detail");
    if (code == "MAX") return;
    if (code != "OK") return growth_ui::Notice("Lobby_ServerError_Detail");
    PlayerInfo* player = PlayerInfo::instance;
    const MasteryInfo* mastery = Mastery(m);
    // The price belongs to the level before the raise, so it is looked up with oldLevel. If two
    // requests were sent at level 4, the first reply raises it to 5 and the second fails the level
    // comparison below, so nothing is charged twice here.
    const UpgradeInfo* price = Price(oldLevel);
    // The mastery must still stand where the request found it.
    if (!player || !mastery || !price || LevelOf(m) != oldLevel ||
        m >= static_cast<int32_t>(player->Record().userMasteryLevelInfo.size())) {
        return;
    }
    const int32_t type = mastery->masteryType;
    if (SoundManager::instance) SoundManager::instance->PlayItemLevelUp();
    growth_ui::SetShown(Eff_Level_Up_Item, true);
    player->UpdateUserGold(-price->requireGold, true);
    Inventory* page = LobbyItemPages::inventory();
    // The inventory page takes a signed change, SpendScrolls a positive amount. Exactly one of
    // them runs per reply.
    if (page) {
        page->UpdateScrollSlot(8 + type, -price->requireIngredient);
    } else {
        player->SpendScrolls(8 + type, price->requireIngredient);
    }
    player->RaiseMasteryLevel(m);
    // Read back after the raise, because the label and the status below need the new level.
    const int32_t level = player->Record().userMasteryLevelInfo[static_cast<size_t>(m)];
    if (m < static_cast<int32_t>(masteryLvTexts.size()) && masteryLvTexts[m])
        masteryLvTexts[m]->text = levelS + std::to_string(level);
    if (selectedIdx == m) DrawValues(m, false);
    // Passes the whole bonus, not the increase: level 5 with a rise of 3 gives 15. The product is
    // formed in 64 bits and then clamped.
    player->SetPlayerStatusMastery(
        mastery->masteryStatus, stat_math::ClampToInt32(static_cast<int64_t>(level) * mastery->masteryRise));
    player->CountMission(PlayerInfo::Counter::Daily, kMasteryDaily, 1);
    player->CountMission(PlayerInfo::Counter::Achieve, kMasteryAchieve, 1);
    mission_progress::RecheckDaily();
    mission_progress::RecheckAchieve();
    // Must follow both the scroll spending and the raise, as the marks depend on each.
    CanLevelUpMastery(type);
    if (masterySelectAnimator) masterySelectAnimator->SetTrigger("LevelUp");
}

// Only recolours the two tab titles; the page contents are not touched here.
void MasteryManager::TouchMasteryButton() {
    if (masteryTitleText) masteryTitleText->color = AbilityManager::kTitleOn;
    if (abilityTitleText) abilityTitleText->color = AbilityManager::kTitleOff;
}
