/*
 * Draws the season pass screen from the player's record and the design data. Opening it or
 * changing page goes through Set_Pass_Page, which draws the tabs, lines and level numbers, lets
 * Click_Pass_Level fill the reward rows, then refreshes the highlights. A reward is found by one
 * flat index, the zero-based level plus 30 per row, shared by the design table, the claim request
 * and the popup. Claims, level purchases and the daily ruby change the record only in the reply
 * handler, which then refreshes the widgets that depend on it.
 */
#include "game/events/crown_pass_manager.h"

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_season_pass.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"

namespace {

// Without the localisation service the key itself is returned, so a label shows its key instead of
// staying blank.
std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An index outside the list counts as false, so a claim list with fewer than 30 entries reads as
// unclaimed past its end.
bool Entry(const std::vector<bool>& list, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() && list[static_cast<size_t>(i)];
}

// The pointer leads into the player's own record, so it is meant for immediate use; an unknown row
// gives null.
const std::vector<bool>* Row(const PlayerInfo& player, int32_t row) {
    switch (row) {
        case 0:
            return &player.Record().seasonPass_Normal;
        case 1:
            return &player.Record().seasonPass_Special;
        case 2:
            return &player.Record().seasonPass_Premium;
        default:
            return nullptr;
    }
}

// Null means either that the design data is absent or that the key has no entry; callers treat
// both alike.
const SeasonPassInfo* Reward(int32_t key) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->seasonPassInfo.find(key);
    return found == data->seasonPassInfo.end() ? nullptr : &found->second;
}

std::string ScrollName(int32_t kind) {
    const DataManager* data = DataManager::instance;
    if (!data) return std::string();
    const auto found = data->scrollInfo.find(kind);
    return found == data->scrollInfo.end() ? std::string() : found->second.scrollName;
}

std::shared_ptr<engine::Sprite> AtlasSprite(int32_t atlas, int32_t index) {
    return AtlasManager::instance ? AtlasManager::instance->GetSpriteFromAtlas(atlas, index) : nullptr;
}

// A missing player counts as level 0, which draws each reward as locked.
int32_t Level() {
    const PlayerInfo* player = PlayerInfo::instance;
    return player ? player->Record().seasonPass_Level : 0;
}

// The (atlas, sprite) and detail popup (kind, index; kind -1 none) of a reward kind.
struct KindLook {
    int32_t atlas = 2;
    int32_t sprite = 0;
    int32_t detailKind = -1;
    int32_t detailIndex = 0;
};

// Where a detail popup exists, its index equals the sprite index: kind 7 gives sprite 12 and popup
// (0, 12). Get_Reward_String looks up scroll names by these same numbers, so a new scroll kind
// needs a matching entry in both switches.
KindLook Look(int32_t type) {
    switch (type) {
        case 0:
            return {11, 0, -1, 0};
        case 1:
            return {11, 1, -1, 0};
        case 2:
            return {5, 13, 0, 13};
        case 3:
            return {5, 14, 0, 14};
        case 4:
            return {5, 0, 0, 0};
        case 5:
            return {11, 5, -1, 0};
        case 6:
            return {11, 6, -1, 0};
        case 7:
            return {5, 12, 0, 12};
        case 8:
            return {5, 9, 0, 9};
        case 9:
            return {5, 10, 0, 10};
        case 10:
            return {5, 11, 0, 11};
        case 11:
        // Kinds 11 and 12 share a sprite, as do 13 and 14; only their names in Get_Reward_String
        // tell them apart.
        case 12:
            return {11, 11, -1, 0};
        case 13:
        case 14:
            return {11, 12, -1, 0};
        case 15:
            return {5, 15, 0, 15};
        case 16:
            return {5, 22, 0, 22};
        case 17:
            return {16, 15, -1, 0};
        case 90:
            return {5, 21, 0, 21};
        case 98:
            return {5, 17, 0, 17};
        case 99:
            return {5, 18, 0, 18};
        case 100:
            return {5, 19, 0, 19};
        default:
            // Kinds from 101 carry an index offset by 101: kind 103 gives atlas 12, sprite 2 and
            // popup (1, 2).
            if (type >= 101) return {12, type - 101, 1, type - 101};
            return {2, 0, -1, 0};
    }
}

}  // namespace

// ---- rules ----

int32_t CrownPass_Manager::LevelPrice(int32_t exp) {
    // Experience 0 costs 100, 20 costs 60 and 49 costs 2; the price would reach 0 at 50, which is
    // a full level.
    return 100 - 2 * exp;
}

bool CrownPass_Manager::Claimed(int32_t row, int32_t k) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return false;
    const std::vector<bool>* list = Row(*player, row);
    return list && Entry(*list, k);
}

// k is zero-based, so at level 7 the indices 0 to 6 are reached. An unreached level returns false
// although its flags are unset, which keeps highlights off rewards that cannot be claimed yet.
bool CrownPass_Manager::LevelHasUnclaimed(int32_t k) {
    if (k < 0 || k >= Level()) return false;
    for (int32_t row = 0; row < kRows; ++row) {
        if (!Claimed(row, k)) return true;
    }
    return false;
}

// A kind without an entry, such as the -1 passed for a missing reward, gets the fallback look of
// atlas 2, sprite 0.
std::shared_ptr<engine::Sprite> CrownPass_Manager::Get_Reward_Sprite(int32_t type) {
    const KindLook look = Look(type);
    return AtlasSprite(look.atlas, look.sprite);
}

// Kinds 0 and 1 put the grouped amount before the name, so 1500 starts as "1,500 ". Most others
// append it, as in " x3", while the equipment kinds 11 to 14 show a name without an amount.
std::string CrownPass_Manager::Get_Reward_String(int32_t type, int32_t amount) {
    const std::string x = " x" + std::to_string(amount);
    switch (type) {
        case 0:
            return engine::Format("{0:#,##0}", amount) + " " + Text("Lobby_Shop_Tap_2");
        case 1:
            return engine::Format("{0:#,##0}", amount) + " " + Text("Lobby_Shop_Tap_1");
        case 2:
            return ScrollName(13) + x;
        case 3:
            return ScrollName(14) + x;
        case 4:
            return ScrollName(0) + x;
        case 5:
        case 6:
            return Text("Lobby_Equip_ItemInfo_UpgradeTitle") + x;
        case 7:
            return ScrollName(12) + x;
        case 8:
            return ScrollName(9) + x;
        case 9:
            return ScrollName(10) + x;
        case 10:
            return ScrollName(11) + x;
        case 11:
            return Text("SeasonPass_Equip_Name_1");
        case 12:
            return Text("SeasonPass_Equip_Name_2");
        case 13:
            return Text("SeasonPass_Equip_Name_3");
        case 14:
            return Text("SeasonPass_Equip_Name_4");
        case 15:
            return ScrollName(15) + x;
        case 16:
            return ScrollName(22) + x;
        case 17:
            return Text("Shop_Diamond_Title") + x;
        case 90:
            return "<color=#FF7800>" + ScrollName(21) + "</color>" + x;
        case 98:
            return "<color=#CBCBCB>" + ScrollName(17) + "</color>" + x;
        case 99:
            return "<color=#BF8DFF>" + ScrollName(18) + "</color>" + x;
        case 100:
            return "<color=#FF39C8>" + ScrollName(19) + "</color>" + x;
        default:
            break;
    }
    // The hero is looked up with the same offset of 101 that Look uses. If it is not found the
    // name stays empty, but the token word and the amount still appear.
    if (type >= 101) {
        const DataManager* data = DataManager::instance;
        std::string name;
        if (data) {
            const auto hero = data->heroInfo.find(type - 101);
            if (hero != data->heroInfo.end()) name = hero->second.heroLastName;
        }
        return name + " " + Text("Hero_Token") + x;
    }
    // Reached by kinds with no label: negative ones, 18 to 89 and 91 to 97.
    return std::string();
}

// ---- opening and drawing ----

void CrownPass_Manager::Open_Panel(bool /*is_first*/) {
    // Reset before the page is drawn, because Set_Pass_Page passes this selection on to
    // Click_Pass_Level.
    selected_level = 0;
    Set_Pass_Page(0);
    SeasonPass_Level_Set();
    const PlayerInfo* player = PlayerInfo::instance;
    // Lit while at least one of the two daily allowances is still unclaimed.
    Show(daily_ruby_highlight, player && (!player->Record().seasonPass_daily_special ||
                                          !player->Record().seasonPass_daily_premium));
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // Must be set before Remain_Time, which hands End_Date to the label.
    if (server) End_Date = server->pass_end_date;
    Remain_Time();
}

void CrownPass_Manager::SeasonPass_Level_Set() {
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t level = Level();
    if (current_level_text) current_level_text->text = std::to_string(level);
    // At the top level there is no next level to measure against, so the bar is drawn full, buying
    // is disabled and the experience is not read.
    if (level >= kLevels) {
        if (next_level_text) next_level_text->text = "MAX";
        if (exp_text) exp_text->text = "MAX";
        if (exp_bar) exp_bar->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        if (level_up_button) level_up_button->interactable = false;
        return;
    }
    const int32_t exp = player ? player->Record().seasonPass_Exp : 0;
    if (next_level_text) next_level_text->text = std::to_string(level + 1);
    if (exp_bar) {
        // Only the x scale carries the progress: 20 experience gives 20 / 50 = 0.4. The cast to
        // float matters, since integer division would give 0 for anything below a full level.
        const engine::Vector3 scale = exp_bar->localScale();
        exp_bar->SetLocalScale(engine::Vector3(static_cast<float>(exp) / kExpPerLevel, scale.y, scale.z));
    }
    // The 50 in this text repeats kExpPerLevel, so the two have to change together.
    if (exp_text) exp_text->text = std::to_string(exp) + " / 50";
}

void CrownPass_Manager::Click_Category(int32_t page) {
    // Checked here as well as in Set_Pass_Page, so that an invalid page does not reset the
    // selection.
    if (page < 0 || page >= kPages) return;
    selected_level = 0;
    Set_Pass_Page(page);
}

void CrownPass_Manager::Set_Pass_Page(int32_t page) {
    if (page < 0 || page >= kPages) return;
    // Set before anything is drawn, because Click_Pass_Level and Level_Highlight compute their
    // level index from page_now.
    page_now = page;
    for (int32_t p = 0; p < kPages; ++p) {
        if (page_tabs[static_cast<size_t>(p)])
            page_tabs[static_cast<size_t>(p)]->color = p == page ? color_on : color_off;
    }
    if (page_light)
        page_light->SetAnchoredPosition(engine::Vector2(light_x[static_cast<size_t>(page)], 0.0f));
    const int32_t level = Level();
    // At level 12 the reached page is 2 with a remainder of 2: pages 0 and 1 are fully lit, page 2
    // lights its first two levels and later pages stay dark. Level 30 gives 6, beyond the last
    // page index 5, so all six pages are fully lit.
    const int32_t reachedPage = level / kLevelsPerPage;
    for (int32_t i = 0; i < kLevelsPerPage; ++i) {
        bool lineOn = false;
        bool shine = false;
        if (reachedPage > page) {
            lineOn = true;
            shine = true;
        } else if (reachedPage == page) {
            const int32_t m = level % kLevelsPerPage;
            lineOn = i < m - 1;
            shine = i < m;
        }
        // Five levels have four lines between them, so this bound must be tested before
        // level_lines is indexed.
        if (i < kLevelsPerPage - 1 && level_lines[static_cast<size_t>(i)])
            level_lines[static_cast<size_t>(i)]->color = lineOn ? color_on : line_off;
        Show(level_shines[static_cast<size_t>(i)], shine);
        if (level_texts[static_cast<size_t>(i)])
            level_texts[static_cast<size_t>(i)]->text = std::to_string(page * kLevelsPerPage + i + 1);
    }
    // Draws the current selection again, so a redraw after a claim or purchase stays on the level
    // the player had chosen.
    Click_Pass_Level(selected_level);
    Category_Highlight_Init();
    Page_Highlight_Init();
}

void CrownPass_Manager::Click_Pass_Level(int32_t order) {
    if (order < 0 || order >= kLevelsPerPage) return;
    selected_level = order;
    // Visits the other levels too, since their material name must be emptied for the outline to
    // leave the previous selection.
    for (int32_t i = 0; i < kLevelsPerPage; ++i) {
        if (level_images[static_cast<size_t>(i)])
            level_images[static_cast<size_t>(i)]->materialName =
                i == order ? outline_material : std::string();
    }
    // Page 2 with order 1 gives key 11, and the three rows then read the design entries 11, 41 and
    // 71.
    const int32_t key = page_now * kLevelsPerPage + order;
    for (int32_t row = 0; row < kRows; ++row) {
        const size_t r = static_cast<size_t>(row);
        const SeasonPassInfo* reward = Reward(key + kLevels * row);
        // A missing reward becomes kind -1, which draws the fallback icon beside an empty text.
        const int32_t type = reward ? reward->pass_type : -1;
        if (reward_icons[r]) reward_icons[r]->sprite = Get_Reward_Sprite(type);
        if (reward_texts[r])
            reward_texts[r]->text = reward ? Get_Reward_String(type, reward->pass_amount) : "";
        // Applied to each row first; the loop below then plays "Scale" on claimable rows alone, so
        // a row that was just claimed does not keep the animation it had before.
        if (row_animators[r]) row_animators[r]->Play("Scale_Init");
    }
    const bool reached = key < Level();
    for (int32_t row = 0; row < kRows; ++row) {
        const size_t r = static_cast<size_t>(row);
        // Each row ends in one of three states: claimed, claimable or not reached. The lock image
        // serves two of them, so its sprite is set each time it is shown, and it is hidden
        // whenever the claim button is visible.
        if (reached && Claimed(row, key)) {
            if (claim_buttons[r]) claim_buttons[r]->gameObject()->SetActive(false);
            if (lock_images[r]) {
                lock_images[r]->sprite = claimed_sprite;
                lock_images[r]->gameObject()->SetActive(true);
            }
        } else if (reached) {
            if (row_animators[r]) row_animators[r]->Play("Scale");
            if (claim_buttons[r]) claim_buttons[r]->gameObject()->SetActive(true);
            if (lock_images[r]) lock_images[r]->gameObject()->SetActive(false);
        } else {
            if (lock_images[r]) {
                lock_images[r]->sprite = lock_sprite;
                lock_images[r]->gameObject()->SetActive(true);
            }
            if (claim_buttons[r]) claim_buttons[r]->gameObject()->SetActive(false);
        }
    }
}

// Page 2 covers the level indices 10 to 14, and one unclaimed row in a reached level is enough to
// light its tab.
bool CrownPass_Manager::Category_Highlight(int32_t order) const {
    for (int32_t k = order * kLevelsPerPage; k < (order + 1) * kLevelsPerPage; ++k) {
        if (LevelHasUnclaimed(k)) return true;
    }
    return false;
}

void CrownPass_Manager::Category_Highlight_Init() {
    for (int32_t p = 0; p < kPages; ++p) Show(page_highlights[static_cast<size_t>(p)], Category_Highlight(p));
}

bool CrownPass_Manager::Level_Highlight(int32_t order) const {
    return LevelHasUnclaimed(page_now * kLevelsPerPage + order);
}

void CrownPass_Manager::Page_Highlight_Init() {
    for (int32_t i = 0; i < kLevelsPerPage; ++i)
        Show(level_highlights[static_cast<size_t>(i)], Level_Highlight(i));
}

// ---- claims ----

void CrownPass_Manager::Get_Reward(int32_t pass_grade) {
    if (pass_grade < 0 || pass_grade >= kRows) return;
    // Page 2, second level, premium row: 2 * 5 + 1 + 30 * 2 = 71.
    const int32_t pass_index = page_now * kLevelsPerPage + selected_level + kLevels * pass_grade;
    Get_Reward_Server(pass_index, pass_grade);
}

void CrownPass_Manager::Get_Reward_Server(int32_t pass_index, int32_t pass_grade) {
    ServerFunctionGameSeasonPass* server = ServerFunctionGameSeasonPass::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const SeasonPassInfo* reward = Reward(pass_index);
    // A reward missing from the design data is sent as a non-item.
    const bool isItem = reward && IsItemReward(reward->pass_type);
    // The backend receives the index counted from one, so 71 goes out as 72, while the reply
    // handler keeps working with the zero-based 71.
    server->SeasonPass_Reward(player->Record().userID, pass_index + 1, pass_grade, isItem,
                              [this, self = engine::Ref<CrownPass_Manager>(this), pass_index,
                               pass_grade](const Callback_SeasonPass& reply) {
                                  // Tested before any member is used, because the screen may be
                                  // gone when the answer comes. The player record is looked up
                                  // anew for the same reason.
                                  if (!self) return;
                                  PlayerInfo* record = PlayerInfo::instance;
                                  if (!record) return;
                                  const std::vector<bool>* row = Row(*record, pass_grade);
                                  // Turns the flat index back into a level within its row: 71 - 30
                                  // * 2 = 11.
                                  const int32_t level = pass_index - kLevels * pass_grade;
                                  if (reply.msg == "OK" || reply.msg == "OK2" || reply.msg == "TOKEN") {
                                      // The popup credits the reward to the record.
                                      const int32_t detail = reply.msg == "OK" ? -1 : reply.detail_index;
                                      if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup())
                                          popup->Open_Reward_Panel(9, pass_index, detail);
                                      // The flag must be set before the page is redrawn, since the
                                      // redraw reads it through Claimed and would otherwise offer
                                      // the claim button again.
                                      if (row) record->MarkSeasonPassReward(pass_grade, level);
                                      // Uses the page open now, not the page of the claim, so a
                                      // player who moved on while waiting is not pulled back.
                                      Set_Pass_Page(page_now);
                                      LobbyRootHooks::crownPassHighlight();
                                  } else if (reply.msg == "GOT") {
                                      // Claimed earlier on the backend: marked, without a popup.
                                      if (row) record->MarkSeasonPassReward(pass_grade, level);
                                      Set_Pass_Page(page_now);
                                  }
                              });
}

void CrownPass_Manager::Show_Reward_Detail(int32_t type) {
    // type is a row here, from 0 to 2, not a reward kind; the kind comes from the design entry
    // found below.
    if (type < 0 || type >= kRows) return;
    const SeasonPassInfo* reward = Reward(page_now * kLevelsPerPage + selected_level + kLevels * type);
    if (!reward) return;
    const KindLook look = Look(reward->pass_type);
    // Kinds whose look has detailKind -1, such as the equipment kinds, have no detail popup, so
    // the press does nothing.
    if (look.detailKind < 0 || !PopupManager::instance) return;
    PopupManager::instance->Open_Notice_Panel_Material(look.detailKind, look.detailIndex, "");
}

// ---- buying a level ----

void CrownPass_Manager::SeasonPass_Level_Up_Open() {
    const PlayerInfo* player = PlayerInfo::instance;
    // Kept in a member because SeasonPass_Level_Up compares the player's ruby with it and may
    // charge it. This method therefore has to run before a purchase.
    price = LevelPrice(player ? player->Record().seasonPass_Exp : 0);
    // The price says its currency.
    if (price_text && LocalizationService::Instance())
        price_text->text =
            engine::Format(LocalizationService::Instance()->GetTextByKey("UI_Golden_Carriage_Price"),
                           engine::Format("{0:#,##0}", price));
    if (level_up_panel) level_up_panel->Open();
}

// Used both when the local ruby check fails and when the backend answers "RUBY".
void CrownPass_Manager::OpenRubyLack() {
    if (PopupManager::instance && PopupManager::instance->rubyLackPanel)
        PopupManager::instance->rubyLackPanel->Open();
}

void CrownPass_Manager::SeasonPass_Level_Up() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameSeasonPass* server = ServerFunctionGameSeasonPass::Running();
    if (!player || !server || player->Record().seasonPass_Level > kLevels - 1) return;
    // Saves a request that the player visibly cannot pay for. The backend still decides, and its
    // "RUBY" answer leads to the same popup.
    if (player->Record().userRuby < price) {
        OpenRubyLack();
        return;
    }
    server->SeasonPass_Level_Up(player->Record().userID, [this, self = engine::Ref<CrownPass_Manager>(this)](
                                                             const Callback_SeasonPass& reply) {
        if (!self) return;
        const std::string& code = reply.msg;
        PlayerInfo* record = PlayerInfo::instance;
        if (code == "OK" && record) {
            // The ruby taken is the backend's price when it names one.
            const int32_t taken = reply.passLevelPrice.value_or(price);
            // Experience restarts at 0, so a purchase at 20 points gives those points up; they had
            // already lowered the price by 40. The record changes before the two redraws below
            // because both read the level from it.
            record->SetSeasonPassProgress(std::min(record->Record().seasonPass_Level + 1, kLevels), 0);
            if (SoundManager::instance) SoundManager::instance->PlayLevelUp();
            SeasonPass_Level_Set();
            Set_Pass_Page(page_now);
            // UpdateRuby takes a change, not a new total, so the price is passed as a negative
            // number.
            record->UpdateRuby(-taken, true);
        } else if (code == "RUBY") {
            OpenRubyLack();
        }
    });
}

// ---- daily ruby ----

void CrownPass_Manager::Click_Daily_Ruby() {
    const PlayerInfo* player = PlayerInfo::instance;
    // A true flag means that this part has already been claimed, so its block is shown; the common
    // block appears only once both are claimed.
    const bool special = player && player->Record().seasonPass_daily_special;
    const bool premium = player && player->Record().seasonPass_daily_premium;
    Show(ruby_block_special, special);
    Show(ruby_block_premium, premium);
    Show(ruby_block, special && premium);
    if (daily_ruby_panel) daily_ruby_panel->Open();
}

void CrownPass_Manager::Get_Ruby_Server() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameSeasonPass* server = ServerFunctionGameSeasonPass::Running();
    if (!player || !server) return;
    // Only the parts still open are requested. The reply handler captures these two values, so the
    // flags it sets and the amount it credits match what was asked for, whatever the record says
    // by then.
    const bool is_special = !player->Record().seasonPass_daily_special;
    const bool is_premium = !player->Record().seasonPass_daily_premium;
    if (!is_special && !is_premium) return;
    server->SeasonPass_Daily_Ruby(
        player->Record().userID, is_special, is_premium,
        [this, self = engine::Ref<CrownPass_Manager>(this), is_special, is_premium](const std::string& code) {
            if (!self) return;
            PlayerInfo* record = PlayerInfo::instance;
            // Any refusal, and also a missing record, ends in the error notice with no flag set
            // and no ruby added.
            if (code != "OK" || !record) {
                if (PopupManager::instance)
                    PopupManager::instance->Open_Notice_Panel(Text("Lobby_ServerError_Detail"));
                return;
            }
            if (is_special) record->SetPassDaily(PlayerInfo::PassDaily::Special, true);
            if (is_premium) record->SetPassDaily(PlayerInfo::PassDaily::Premium, true);
            // Special alone gives 100, premium alone 300 and both together 400.
            const int32_t amount =
                (is_special ? kSpecialDailyRuby : 0) + (is_premium ? kPremiumDailyRuby : 0);
            if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup())
                popup->Open_Reward_Panel(0, 2, amount);
            record->UpdateRuby(amount, true);
            // Can be hidden without a test: a part that was not requested had been claimed before,
            // so both are claimed now.
            Show(daily_ruby_highlight, false);
            LobbyRootHooks::crownPassHighlight();
        });
}

void CrownPass_Manager::Close_Panel() {
    // Closing acts on the frame supplied by LobbyRootHooks; without one the call does nothing.
    if (PopupFade* frame = LobbyRootHooks::crownPassFrame()) frame->FastClose();
}

// ---- remaining time ----

void CrownPass_Manager::Remain_Time() {
    RemainTimeLabel& label = RemainTimeLabel::Of(remainLabel_, *gameObject(), remain_time, End_Date);
    label.Remain_Time();
    // Copied after the label's own call, so Remain_Span holds the value which that call left
    // behind.
    Remain_Span = label.remainSpan;
}

void CrownPass_Manager::Event_Remain_Repeat() {
    // Passes the current End_Date again, so a repeat works from the same inputs as Remain_Time.
    RemainTimeLabel& label = RemainTimeLabel::Of(remainLabel_, *gameObject(), remain_time, End_Date);
    label.Event_Remain_Repeat();
    Remain_Span = label.remainSpan;
}
