/*
 * Runs a clear ticket sweep from preview to payout. Set_Panel or SetPanel_Event stores the target,
 * computes the preview strings from design rows and ends in ShowReady; the use button then sends
 * the request that `isChapter` selects. Replies pass through Accepted, which either closes the
 * panel with a message or lets the matching reward method fill its fields and call ShowReward. The
 * preview is worked out from local design data, while the reward view takes gold, experience,
 * scrolls and items from the reply. Special tokens are the exception: TokenRow computes them
 * locally for both views.
 */
#include "game/lobby/chapter_clear_ticket_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/text/format.h"
#include "engine/text/string_util.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/records/callback_clear_ticket.h"
#include "game/backend_api/records/event_sweep_reply.h"
#include "game/backend_api/server_function_game_events.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/events/mission_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/ability_manager.h"
#include "game/items/inventory.h"
#include "game/lobby/chapter_clear_ticket_item.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/upper_ui_manager.h"
#include "game/shop/shop_manager.h"

namespace {
// Without a localisation service the key itself is returned, so a label still shows something.
std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string X(int64_t amount) {
    return engine::Concat({"x", std::to_string(amount)});
}

// An index past the end of the list reads as off, and so does an absent account server.
bool Flag(size_t i) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && i < server->serverFlags.size() && server->serverFlags[i];
}

// The pointer leads into the table held by DataManager, so use it at once and do not keep it. Null
// means no table or no such row, which the panel shows as zero amounts.
const StageMonsterInfo* StageRow(int32_t row) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto it = data->stageInfo.find(row);
    return it == data->stageInfo.end() ? nullptr : &it->second;
}

// Takes the zero-based level the panel holds, unlike the sweep requests, which send level + 1.
const EventStageEnemyInfo* EventRow(int32_t level) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto it = data->eventStageEnemyInfo.find(level);
    return it == data->eventStageEnemyInfo.end() ? nullptr : &it->second;
}

// Gold and experience of an adventure sweep by type, from its design row.
std::pair<int64_t, int64_t> EventEarnings(int32_t type, const EventStageEnemyInfo& e) {
    // The LL factors make each product 64-bit before the sum, so large design values do not
    // overflow 32 bits. Type 1 with bossGold 100 and enemyGold 10 gives 15 * 100 + 875 * 10 =
    // 10250 gold. Type 3 lands in the default case, which counts the boss alone.
    switch (type) {
        case 1:
            return {15LL * e.bossGold + 875LL * e.enemyGold, 350LL * e.enemyExp + 6LL * e.bossExp};
        case 2:
            return {3LL * e.bossGold + 130LL * e.enemyGold, 3LL * e.bossExp + 130LL * e.enemyExp};
        default:
            return {10LL * e.bossGold, 10LL * e.bossExp};
    }
}

ServerFunctionGameEvents* Server() {
    return ServerFunctionGameEvents::Running();
}
}  // namespace

void Chapter_Clear_Ticket_Manager::Notice(const char* key) const {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

void Chapter_Clear_Ticket_Manager::OpenEnergyPanel() const {
    if (PopupManager::instance && PopupManager::instance->shop)
        PopupManager::instance->shop->TouchEnergyBar();
}

// Callers pass pairs where `above` + `full` equals the cap (90 + 10, 85 + 15, 80 + 20), so a sweep
// never takes the day past 100. With 90 and 10, a daily count of 40 or 90 gives x10 and 95 gives
// x5. On false `text` is left as it was, so the returned flag decides whether the string may be
// shown.
bool Chapter_Clear_Ticket_Manager::TokenRow(int32_t above, int32_t full, std::string* text,
                                            bool credit) const {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || Flag(26) || player->Record().special_token_daily >= kDailyTokenCap) return false;
    const int32_t daily = std::max(player->Record().special_token_daily, 0);
    const int32_t amount = daily > above ? kDailyTokenCap - daily : full;
    *text = X(amount);
    // The second argument is the new daily total, not an increment: 40 becomes 50 and 95 becomes
    // 100. Previews pass false, as crediting there would pay tokens for merely opening the panel.
    if (credit) {
        player->GrantDailySpecialTokens(amount, daily > above ? kDailyTokenCap : daily + amount);
    }
    return true;
}

// Pushes prepared fields to the scene, so the row flags and both strings must be set before the
// call. Hiding the reward view clears what an earlier sweep left on the panel.
void Chapter_Clear_Ticket_Manager::ShowReady() {
    readyShown = true;
    rewardShown = false;
    if (ready_panel) ready_panel->SetActive(true);
    if (reward_panel) reward_panel->SetActive(false);
    if (readyRemainText) readyRemainText->text = clear_ticket_remain;
    if (readyMentText) readyMentText->text = ready_ment;
    Show(ready_scroll_obj, readyScrollRow);
    Show(ready_item_obj, readyItemRow);
    Show(ready_token_obj, readyTokenRow);
    Show(ready_powerStone_obj, readyPowerStoneRow);
}

// Leaves the ready view alone, because the use methods have already hidden it. `rewardTokenRow`
// and `rewardItemIdx` must be set before the call.
void Chapter_Clear_Ticket_Manager::ShowReward() {
    if (SoundManager::instance) SoundManager::instance->PlayBuyBoxSlot();
    rewardShown = true;
    Show(reward_token_obj, rewardTokenRow);
    for (size_t k = 0; k < reward_items.size(); ++k) {
        Chapter_Clear_Ticket_Item* row = reward_items[k].get();
        if (!row) continue;
        // Rows match paid items by position: with two items and five rows, rows 0 and 1 are filled
        // and rows 2 to 4 hidden. Items beyond the last row are not displayed.
        const bool paid = k < rewardItemIdx.size();
        if (paid) row->Set_Reward_Item(rewardItemIdx[k]);
        row->gameObject()->SetActive(paid);
    }
    if (reward_panel) reward_panel->SetActive(true);
}

// Arguments are zero-based and displayed one higher, so chapter 2, stage 3 reads as 3 and "- 4".
// They stay in the fields until the use button sends them.
void Chapter_Clear_Ticket_Manager::Set_Panel(int32_t d, int32_t c, int32_t s) {
    isChapter = true;
    difficulty = d;
    chapter = c;
    stage = s;
    const PlayerInfo* player = PlayerInfo::instance;
    clear_ticket_remain =
        engine::Format(Text("Clear_Ticket_Remain"), player ? player->Record().clear_ticket : 0);
    ready_ment = engine::Format(PopupManager::ReplaceEscapedLineBreaks(Text("Clear_Ticket_Ment")), c + 1,
                                "- " + std::to_string(s + 1));
    const StageMonsterInfo* row = StageRow(Chapter_Select_Manager::kStages * c + s);
    // Hell doubles gold, experience and scrolls but not the item range. With boss_gold 500 and
    // monster_gold 20, normal gives 500 + 100 * 20 = 2500 gold and hell gives 5000.
    const int64_t factor = d == 1 ? 2 : 1;
    const int64_t gold = row ? factor * (row->boss_gold + 100LL * row->monster_gold) : 0;
    const int64_t exp = row ? factor * (row->boss_exp + 100LL * row->monster_exp) : 0;
    const int64_t scrolls = row ? factor * static_cast<int64_t>(row->scroll_amount) * row->scroll_drop : 0;
    // Integer division drops the remainder: item_drop 25 gives 2, shown as "2 ~ 3".
    const int32_t items = row ? row->item_drop / 10 : 0;
    ready_gold = engine::Format("{0:#,##0}", gold);
    ready_exp = engine::Format("{0:#,##0}", exp);
    ready_scroll = X(scrolls);
    ready_item = std::to_string(items) + " ~ " + std::to_string(items + 1);
    readyScrollRow = readyItemRow = true;
    readyPowerStoneRow = false;
    readyTokenRow = TokenRow(90, 10, &ready_token, false);
    energyText = X(kChapterEnergy);
    ShowReady();
}

// The type picks the optional rows: scrolls for 2, power stones and items for 3, neither for 1. A
// string whose row is off may keep an older value, so read it only together with its flag.
void Chapter_Clear_Ticket_Manager::SetPanel_Event(int32_t type, int32_t level) {
    isChapter = false;
    eventType = type;
    eventLevel = level;
    const PlayerInfo* player = PlayerInfo::instance;
    clear_ticket_remain =
        engine::Format(Text("Clear_Ticket_Remain"), player ? player->Record().clear_ticket : 0);
    ready_ment = engine::Format(PopupManager::ReplaceEscapedLineBreaks(Text("Clear_Ticket_EventMode_Ment")),
                                Text("Event_Daily_" + std::to_string(type)), level + 1);
    const EventStageEnemyInfo* row = EventRow(level);
    const auto [gold, exp] = row ? EventEarnings(type, *row) : std::pair<int64_t, int64_t>{0, 0};
    // Matches the four rolls of the upgrade request, each worth dropMin + dropMax: 2 and 3 give 4
    // * 5 = 20.
    const int64_t drops = row ? 4LL * (row->dropMin + row->dropMax) : 0;
    ready_gold = engine::Format("{0:#,##0}", gold);
    ready_exp = engine::Format("{0:#,##0}", exp);
    readyScrollRow = type == 2;
    readyPowerStoneRow = type == 3;
    readyItemRow = type == 3;
    if (type == 2) ready_scroll = X(drops);
    if (type == 3) {
        ready_powerStone = X(drops);
        ready_item = "0 ~ 5";
    }
    // These pairs must equal the ones in OpenReward_Elite and OpenReward_Gold, or the preview
    // would promise another amount than the reward view credits.
    readyTokenRow = type == 3 ? TokenRow(80, 20, &ready_token, false) : TokenRow(85, 15, &ready_token, false);
    energyText = X(kEventEnergy);
    ShowReady();
}

void Chapter_Clear_Ticket_Manager::TouchUseButton() {
    if (isChapter) {
        UseClearTicket_Chapter();
    } else {
        UseClearTicket_Event();
    }
}

bool Chapter_Clear_Ticket_Manager::Accepted(const std::string& code) {
    if (code == "OK" || code == "LV") {
        if (code == "LV") {
            if (AbilityManager::instance) AbilityManager::instance->Set_Ability_Level_Text();
            if (Mission_Manager::instance) Mission_Manager::instance->LevelUp_Panel_Open();
        }
        if (UpperUIManager::instance) UpperUIManager::instance->UpdateExeUI();
        return true;
    }
    // Closing comes first, so the notice or energy panel opens after the sweep panel has been told
    // to close. A code not listed here, an empty one included, ends in the general server error
    // notice.
    Close_Panel();
    if (code == "NO") {
        Notice("Clear_Ticket_No");
    } else if (code == "NEED") {
        OpenEnergyPanel();
    } else if (code == "CHAP") {
        Notice("Clear_Ticket_No_Stage");
    } else if (code == "OVER") {
        Notice("Clear_Ticket_EventMode_Error");
    } else {
        Notice("Lobby_ServerError_Detail");
    }
    return false;
}

// Hides the ready view before checking anything, so each early return has to call Close_Panel;
// otherwise the window would stay open with neither view in it.
void Chapter_Clear_Ticket_Manager::UseClearTicket_Chapter() {
    readyShown = false;
    if (ready_panel) ready_panel->SetActive(false);
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameRuns* server = ServerFunctionGameRuns::Running();
    if (!player || !server) {
        Close_Panel();
        return;
    }
    // Energy is tested before tickets, so a player short of both gets the energy panel. Passing
    // these local checks does not settle the matter: the reply can still refuse with "NEED" or
    // "NO".
    if (player->Record().userEnergy < kChapterEnergy) {
        Close_Panel();
        OpenEnergyPanel();
        return;
    }
    if (player->Record().clear_ticket < 1) {
        Close_Panel();
        Notice("Clear_Ticket_No");
        return;
    }
    // The reply may come after this panel is gone, so the callback holds a reference and tests it
    // before touching a member.
    engine::Ref<Chapter_Clear_Ticket_Manager> self(this);
    // The request takes one-based numbers: chapter 2, stage 3 goes out as 3 and 4.
    server->Game_Clear_Ticket_Renewal(difficulty == 1, chapter + 1, stage + 1,
                                      [self](const Callback_Clear_Ticket& record) {
                                          if (!self) return;
                                          // "CHAP" comes back as the stage refusal; other codes alike.
                                          if (self->Accepted(record.msg))
                                              self->Clear_Ticket_Show_Reward(record);
                                      });
}

void Chapter_Clear_Ticket_Manager::UseClearTicket_Event() {
    readyShown = false;
    if (ready_panel) ready_panel->SetActive(false);
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameEvents* server = Server();
    if (!player || !server) {
        Close_Panel();
        return;
    }
    if (player->Record().userEnergy < kEventEnergy) {
        Close_Panel();
        OpenEnergyPanel();
        return;
    }
    if (player->Record().clear_ticket < 1) {
        Close_Panel();
        Notice("Clear_Ticket_No");
        return;
    }
    engine::Ref<Chapter_Clear_Ticket_Manager> self(this);
    // One-based for the request; the design lookup below still needs the zero-based `eventLevel`.
    const int32_t level = eventLevel + 1;
    if (eventType == 3) {
        server->Game_Clear_Ticket_Event_Elite(level, [self](const EventSweepReply& reply) {
            if (!self || !self->Accepted(reply.msg)) return;
            if (LobbyManager::instance && LobbyManager::instance->inven)
                LobbyManager::instance->inven->InitUserScroll();
            self->OpenReward_Elite(reply);
        });
    } else if (eventType == 2) {
        // The request carries a roll of four item types; the backend rolls its own and the view shows what
        // it credited.
        scrollCntArrs.fill(0);
        const EventStageEnemyInfo* row = EventRow(eventLevel);
        const int32_t drop = row ? row->dropMin + row->dropMax : 0;
        // Rolls that hit the same type add up: with drop 5, rolls 1, 1, 4 and 7 give type 1 ten
        // scrolls and types 4 and 7 five each. The sum is 4 * drop whatever the rolls.
        for (int k = 0; k < 4; ++k) {
            const size_t type = static_cast<size_t>(engine::Random::Range(0, 8));
            scrollCntArrs[type] += drop;
        }
        const std::array<int32_t, 8>& n = scrollCntArrs;
        server->Game_Clear_Ticket_Event_Upgrade({level, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]},
                                                [self](const EventSweepReply& reply) {
                                                    if (!self || !self->Accepted(reply.msg)) return;
                                                    // OpenReward_Upgrade reads this member and not the
                                                    // reply's scrolls, so without the copy it would show
                                                    // the local roll.
                                                    self->scrollCntArrs = reply.scrolls;
                                                    self->OpenReward_Upgrade(reply);
                                                });
    } else if (eventType == 1) {
        server->Game_Clear_Ticket_Event_Gold(level, [self](const EventSweepReply& reply) {
            if (self && self->Accepted(reply.msg)) self->OpenReward_Gold(reply);
        });
    } else {
        Notice("Lobby_ServerError_Detail");
    }
}

void Chapter_Clear_Ticket_Manager::Clear_Ticket_Show_Reward(const Callback_Clear_Ticket& record) {
    reward_chapter = std::to_string(chapter + 1);
    reward_gold = engine::Format("{0:#,##0}", record.reward_gold);
    reward_exp = engine::Format("{0:#,##0}", record.reward_exp);
    // Resetting first keeps the fourth slot hidden, as a chapter sweep fills three.
    rewardScrollSlots = {};
    rewardScrollSlots[0] = {true, X(record.reward_scroll_hero), 0};
    rewardScrollSlots[1] = {true, X(record.reward_scroll_1), record.reward_scroll_1_type};
    rewardScrollSlots[2] = {true, X(record.reward_scroll_2), record.reward_scroll_2_type};
    // An absent item list becomes an empty one, which makes ShowReward hide the item rows.
    rewardItemIdx = record.reward_item_index.value_or(std::vector<int32_t>{});
    // Passing true grants the tokens, so a reward method must run once per accepted reply.
    rewardTokenRow = TokenRow(90, 10, &reward_token, true);
    ShowReward();
}

void Chapter_Clear_Ticket_Manager::OpenReward_Gold(const EventSweepReply& reply) {
    reward_chapter.clear();
    reward_gold = engine::Format("{0:#,##0}", reply.reward_gold);
    reward_exp = engine::Format("{0:#,##0}", reply.reward_exp);
    rewardScrollSlots = {};
    rewardItemIdx.clear();
    rewardTokenRow = TokenRow(85, 15, &reward_token, true);
    ShowReward();
}

// Slots are filled after OpenReward_Gold because that call empties them. It also credits the
// tokens and shows the view, so neither is repeated here.
void Chapter_Clear_Ticket_Manager::OpenReward_Upgrade(const EventSweepReply& reply) {
    OpenReward_Gold(reply);
    size_t slot = 0;
    for (size_t k = 0; k < scrollCntArrs.size() && slot < rewardScrollSlots.size(); ++k) {
        if (scrollCntArrs[k] < 1) continue;
        // Types with no scrolls take no slot: counts 0, 10, 0, 0, 5 put x10 with sprite 2 in slot
        // 0 and x5 with sprite 5 in slot 1. The + 1 is needed because sprite 0 is used for hero
        // scrolls.
        rewardScrollSlots[slot++] = {true, X(scrollCntArrs[k]), static_cast<int32_t>(k) + 1};
    }
}

void Chapter_Clear_Ticket_Manager::OpenReward_Elite(const EventSweepReply& reply) {
    reward_chapter.clear();
    reward_gold = engine::Format("{0:#,##0}", reply.reward_gold);
    reward_exp = engine::Format("{0:#,##0}", reply.reward_exp);
    rewardScrollSlots = {};
    // The hero scrolls the backend credited (the reply handling added them to the record already).
    rewardScrollSlots[0] = {true, X(reply.reward_scroll_hero), 0};
    rewardItemIdx = reply.record.reward_item_index.value_or(std::vector<int32_t>{});
    rewardTokenRow = TokenRow(80, 20, &reward_token, true);
    ShowReward();
}

// Hides both views, then closes the surrounding window through `chapter_select_manager`; without
// that link only the views are hidden.
void Chapter_Clear_Ticket_Manager::Close_Panel() {
    readyShown = rewardShown = false;
    if (ready_panel) ready_panel->SetActive(false);
    if (reward_panel) reward_panel->SetActive(false);
    if (chapter_select_manager && chapter_select_manager->clear_ticket_panel)
        chapter_select_manager->clear_ticket_panel->Close();
}
