/*
 * Drives the adventure page: choosing a category fills in its pictures and texts, then puts the
 * level card on the first level not yet cleared. Click_Category sets now_mode and now_level; the
 * arrow buttons then move now_level and ShowLevel redraws the card. Progress comes from the player
 * record through Cleared, whose count decides whether a level is cleared, open or locked. Starting
 * needs an open level, a clear ticket needs a cleared one, and both hand over to code outside this
 * class.
 */
#include "game/events/event_adventure_manager.h"

#include <algorithm>
#include <string>

#include "engine/math/mathf.h"
#include "engine/text/format.h"
#include "engine/text/number_format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/events/event_mode_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

namespace {
// Server switches closing the categories 0, 1, 2.
constexpr int32_t kClosedFlag[3] = {19, 20, 21};
constexpr int32_t kGoldAtlas = 16;
constexpr int32_t kUpgradeAtlas = 2;
constexpr int32_t kItemAtlas = 5;

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}
// A missing server account or a list too short for the index reads as false, which Click_Start
// takes as "not closed".
bool Flag(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index >= 0 && index < static_cast<int32_t>(server->serverFlags.size()) &&
           server->serverFlags[static_cast<size_t>(index)];
}
// Rows are keyed by level alone, so the three categories share one row per level. The pointer
// refers into the data manager's own table and is null without a row, which callers must handle.
const EventStageEnemyInfo* Enemy(int32_t level) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto it = data->eventStageEnemyInfo.find(level);
    return it == data->eventStageEnemyInfo.end() ? nullptr : &it->second;
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

// Only the first enabling selects category 0; later ones keep the category and level the player
// left.
void Event_Adventure_Manager::OnEnable() {
    if (enabledOnce) return;
    enabledOnce = true;
    Click_Category(0);
}

// Entries 11, 12 and 13 of userAchieveInfo hold the cleared counts of categories 0, 1 and 2. A
// negative index is rejected by its own test, since -1 would otherwise read entry 10. A missing
// player or entry counts as 0 cleared.
int32_t Event_Adventure_Manager::Cleared(int32_t index) const {
    const PlayerInfo* player = PlayerInfo::instance;
    const size_t entry = static_cast<size_t>(11 + index);
    return player && index >= 0 && entry < player->Record().userAchieveInfo.size()
               ? player->Record().userAchieveInfo[entry]
               : 0;
}

// Counts 1 and 2 read the same; the extra entry decides between one remaining and the
// Event_Start_2 text. A count outside 0 to 2 gives the red text.
std::string Event_Adventure_Manager::EntriesText(int32_t count, bool extraTaken) {
    if (count == 0) return engine::Format(Text("Event_Start_Remain"), extraTaken ? 1 : 2);
    if (count == 1 || count == 2) {
        return extraTaken ? Text("Event_Start_2") : engine::Format(Text("Event_Start_Remain"), 1);
    }
    return "<color=red>" + Text("Event_Start_3") + "</color>";
}

std::string Event_Adventure_Manager::RewardFigure(int32_t category, int32_t level) {
    const EventStageEnemyInfo* e = Enemy(level);
    if (!e) return "0%";
    // Single-precision divisions, the quotient taken to the nearest whole number (halves to even).
    if (category == 0) {
        // The quotient is rounded before the multiplication by 10, so figures move in steps of ten
        // percent: enemyGold 3 gives 5 and "50%", enemyGold 2 gives 3.33, then 3 and "30%".
        const int64_t figure =
            static_cast<int64_t>(engine::Mathf::Round(static_cast<float>(e->enemyGold) / 0.6f));
        return std::to_string(figure * 10) + "%";
    }
    // The sum is made in 64 bits before it becomes a float. With dropMin 1 and dropMax 2 it is 3,
    // 3 / 0.15 rounds to 20, and the text is "200%".
    const float drops = static_cast<float>(static_cast<int64_t>(e->dropMin) + e->dropMax);
    const int64_t figure = static_cast<int64_t>(engine::Mathf::Round(drops / 0.15f));
    return std::to_string(figure * 10) + "%";
}

void Event_Adventure_Manager::Click_Category(int32_t index) {
    if (index < 0 || index >= kCategories) return;
    const size_t i = static_cast<size_t>(index);
    if (detail_image) detail_image->sprite = detail_images[i];
    now_mode = index;
    if (background_image) {
        background_image->color =
            index == 0 ? color_background_1 : (index == 1 ? color_background_2 : color_background_3);
    }
    for (size_t k = 0; k < category_images.size(); ++k) {
        if (category_images[k]) category_images[k]->color = k == i ? color_on : color_off;
    }
    const std::string key = "Event_Daily_Description_" + std::to_string(index + 1);
    LocalizationService* texts = LocalizationService::Instance();
    SetText(detail_ment, PopupManager::ReplaceEscapedLineBreaks(texts ? texts->GetTextByKey(key) : key));
    // The cleared count is also the index of the first level not cleared: with levels 0 to 2
    // cleared it is 3. This must precede Set_Level_Panel, which clamps the value and draws from
    // it.
    now_level = Cleared(index);
    Set_Level_Panel(index);
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t count =
        player && i < player->Record().eventModeCounts.size() ? player->Record().eventModeCounts[i] : 0;
    SetText(detail_remain, EntriesText(count, player && player->Record().seasonPass_daily_adventure));
}

void Event_Adventure_Manager::Set_Level_Panel(int32_t index) {
    if (index < 0 || index >= kCategories) return;
    // A category with every level cleared shows its last level.
    now_level = std::clamp(now_level, 0, kLastLevel);
    // The arrows and the card both read now_level, so they come after the clamp.
    Check_Button();
    ShowLevel(index, true);
    const size_t i = static_cast<size_t>(index);
    if (level_panel) level_panel->sprite = level_panels[i];
    if (level_image) level_image->sprite = level_images[i];
}

// The level is compared with the cleared count. With 3 cleared, level 2 shows the clear mark,
// level 3 shows neither object and level 4 shows the block panel.
void Event_Adventure_Manager::ShowLevel(int32_t index, bool withPictures) {
    const int32_t cleared = Cleared(index);
    if (block_panel) block_panel->SetActive(now_level > cleared);
    if (clearObj) clearObj->SetActive(now_level < cleared);
    SetText(level_reward_1, RewardFigure(index, now_level));
    // The arrow buttons pass false because the pictures depend on the category only. Of the second
    // figures only that of category 0 changes with the level, so the other branch rewrites just
    // that one.
    if (withPictures) {
        const EventStageEnemyInfo* e = Enemy(now_level);
        Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup();
        std::shared_ptr<engine::Sprite> first, second;
        if (index == 0) {
            SetText(level_reward_2, std::to_string(static_cast<int64_t>(e ? e->enemyExp : 0) * 100) + "%");
            first = AtlasManager::Find(kGoldAtlas, 0);
            if (popup) second = popup->exp_img;
        } else if (index == 1) {
            SetText(level_reward_2, "");
            first = reward_scroll_image;
            second = AtlasManager::Find(kUpgradeAtlas, 0);
        } else {
            SetText(level_reward_2, "100%");
            first = AtlasManager::Find(kItemAtlas, 0);
            second = reward_item_image;
        }
        if (level_reward_image_1) level_reward_image_1->sprite = first;
        if (level_reward_image_2) level_reward_image_2->sprite = second;
    } else if (index == 0) {
        const EventStageEnemyInfo* e = Enemy(now_level);
        SetText(level_reward_2, std::to_string(static_cast<int64_t>(e ? e->enemyExp : 0) * 100) + "%");
    }
    ShowEnemy(now_level);
}

// Levels count from 0 in the data and from 1 on screen. A level without a row shows zeros for
// attack and health.
void Event_Adventure_Manager::ShowEnemy(int32_t level) {
    const EventStageEnemyInfo* e = Enemy(level);
    SetText(level_enemy_atk, std::to_string(e ? e->enemyBaseDamage : 0));
    SetText(level_enemy_hp, std::to_string(e ? e->enemyBaseHp : 0));
    SetText(level_text, engine::Format(Text("Stage_Event_Level"), level + 1));
}

// Stepping onto locked levels is allowed; ShowLevel covers them and Click_Start refuses them.
void Event_Adventure_Manager::Button_Next() {
    // The buttons' visibility keeps the level within 0 to 14; a call past the ends changes nothing.
    if (now_level >= kLastLevel || now_mode < 0) return;
    ++now_level;
    Check_Button();
    ShowLevel(now_mode, false);
}

void Event_Adventure_Manager::Button_Previous() {
    if (now_level <= 0 || now_mode < 0) return;
    --now_level;
    Check_Button();
    ShowLevel(now_mode, false);
}

// Expects now_level already within 0 to kLastLevel. Level 0 offers only next, level 14 only
// previous, and the levels between offer both.
void Event_Adventure_Manager::Check_Button() {
    if (now_level == 0) {
        if (next_btn) next_btn->SetActive(true);
        if (previous_btn) previous_btn->SetActive(false);
        return;
    }
    if (previous_btn) previous_btn->SetActive(true);
    if (next_btn) next_btn->SetActive(now_level < kLastLevel);
}

void Event_Adventure_Manager::Click_Start() {
    // The range test on now_mode comes first because now_mode indexes kClosedFlag and is -1 until
    // a category is chosen.
    if (now_mode >= 0 && now_mode < kCategories && Flag(kClosedFlag[now_mode])) {
        Notice(Text("App_Quit"));
        return;
    }
    if (now_level == -1 || now_mode < 0 || now_mode >= kCategories) {
        Notice(Text("Lobby_ServerError_Detail"));
        return;
    }
    // A locked level is ignored without a notice. A level equal to the cleared count is the next
    // one to play, and cleared levels may be replayed.
    if (now_level > Cleared(now_mode)) return;
    if (event_mode_manager) event_mode_manager->Character_Select_Adventure(now_mode, now_level);
}

void Event_Adventure_Manager::OpenClearTicketPanel() {
    if (now_level == -1) return;
    const int32_t cleared = Cleared(now_mode == 0 ? 0 : (now_mode == 1 ? 1 : 2));
    // Stricter than Click_Start: the level must already be cleared, so with 3 cleared, levels 0 to
    // 2 pass and level 3 gets the notice. The hook receives the category counted from 1 but the
    // level counted from 0.
    if (now_level <= cleared - 1) {
        LobbyRootHooks::openClearTicketEvent(now_mode + 1, now_level);
        return;
    }
    Notice(Text("Clear_Ticket_EventMode_Error"));
}

// Draws the card for the category's first uncleared level, or the last level when all are cleared,
// without changing now_mode or now_level.
void Event_Adventure_Manager::Set_Block_Panel(int32_t index) {
    if (index < 0 || index >= kCategories) return;
    const int32_t k = std::clamp(Cleared(index), 0, kLastLevel);
    const EventStageEnemyInfo* e = Enemy(k);
    if (index == 0) {
        SetText(level_reward_1, std::to_string(static_cast<int64_t>(e ? e->enemyGold / 6 : 0) * 100) + "%");
        SetText(level_reward_2, std::to_string(static_cast<int64_t>(e ? e->enemyExp : 0) * 100) + "%");
    } else {
        const double drops = e ? static_cast<double>(static_cast<int64_t>(e->dropMin) + e->dropMax) : 0.0;
        SetText(level_reward_1, engine::ToString(drops / 1.5 * 100.0) + "%");
        SetText(level_reward_2, index == 1 ? "" : "100%");
    }
    ShowEnemy(k);
    const size_t i = static_cast<size_t>(index);
    if (level_panel) level_panel->sprite = level_panels[i];
    if (level_image) level_image->sprite = level_images[i];
}
