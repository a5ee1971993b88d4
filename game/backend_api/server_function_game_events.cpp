// The event stage requests: the start, the three results and the three clear-ticket sweeps of the gold,
// scroll and elite events.
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/reward_grant.h"
#include "game/backend_api/server_function_game_events.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Handed to RefreshEnergyAfterSweep together with the reply's energy by all three sweeps, so a
// change here affects every event kind.
constexpr int32_t kEventSweepEnergyLow = 10;
// The scroll slot redrawn after a sweep has used up a clear ticket.
constexpr int32_t kClearTicketSlot = 15;
// Has to equal the length of the eight-element scroll arrays it indexes. Element 0 is left out
// because the elite sweep uses it for hero scrolls.
constexpr size_t kScrollKindsOfUpgrade = 8;  // sword to necklace, elements 1 to 8
}  // namespace

// The handler uses `this` through ApplyRunStart; PostGame never runs a handler once the service is
// gone, so the pointer is still valid whenever the reply is applied.
void ServerFunctionGameEvents::Game_Start_Event(int32_t user_index, int32_t game_type,
                                                CodeCallback callback) {
    PostGame("/User/Game_Start_Event",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(game_type)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyRunStart(response, {"OK", "NEED", "RUBY", "END"}));
             });
}

// Sends only the fields the gold event needs; scroll counts and items set in the shared request
// struct are ignored. The seed goes into the body as it stands, while the numbers pass through
// GameRequest::Int.
void ServerFunctionGameEvents::Game_Result_Event_1(const EventResultRequest& request,
                                                   RunResultCallback callback) {
    PostGame("/User/Game_Result_Event_Gold_New",
             {{"user_index", GameRequest::Int(request.user_index)},
              {"event_level", GameRequest::Int(request.event_level)},
              {"clear_stage", GameRequest::Int(request.clear_stage)},
              {"result_gold", GameRequest::Int(request.result_gold)},
              {"result_exp", GameRequest::Int(request.result_exp)},
              {"weapon_type", GameRequest::Int(request.weapon_type)},
              {"random_seed", request.random_seed}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const RunResultReply reply = ApplyRunResult(response, false);
                 if (callback) callback(reply);
             });
}

// Sends the gold event's fields plus all eight upgrade scroll counts, zeros included, so the body
// has the same shape for every run.
void ServerFunctionGameEvents::Game_Result_Event_2(const EventResultRequest& request,
                                                   RunResultCallback callback) {
    PostGame("/User/Game_Result_Event_Upgrade_New",
             {{"user_index", GameRequest::Int(request.user_index)},
              {"event_level", GameRequest::Int(request.event_level)},
              {"clear_stage", GameRequest::Int(request.clear_stage)},
              {"result_gold", GameRequest::Int(request.result_gold)},
              {"result_exp", GameRequest::Int(request.result_exp)},
              {"result_scroll_sword", GameRequest::Int(request.result_scroll_sword)},
              {"result_scroll_bow", GameRequest::Int(request.result_scroll_bow)},
              {"result_scroll_magic", GameRequest::Int(request.result_scroll_magic)},
              {"result_scroll_armor", GameRequest::Int(request.result_scroll_armor)},
              {"result_scroll_ring", GameRequest::Int(request.result_scroll_ring)},
              {"result_scroll_bracelet", GameRequest::Int(request.result_scroll_bracelet)},
              {"result_scroll_earring", GameRequest::Int(request.result_scroll_earring)},
              {"result_scroll_necklace", GameRequest::Int(request.result_scroll_necklace)},
              {"weapon_type", GameRequest::Int(request.weapon_type)},
              {"random_seed", request.random_seed}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const RunResultReply reply = ApplyRunResult(response, false);
                 if (callback) callback(reply);
             });
}

// The elite form carries hero scrolls and result_item instead of the eight upgrade scrolls.
// result_item is passed on unchanged, so the caller has to prepare it in the form the backend
// reads.
void ServerFunctionGameEvents::Game_Result_Event_3(const EventResultRequest& request,
                                                   RunResultCallback callback) {
    PostGame("/User/Game_Result_Event_Elite",
             {{"user_index", GameRequest::Int(request.user_index)},
              {"event_level", GameRequest::Int(request.event_level)},
              {"clear_stage", GameRequest::Int(request.clear_stage)},
              {"result_gold", GameRequest::Int(request.result_gold)},
              {"result_exp", GameRequest::Int(request.result_exp)},
              {"result_scroll_hero", GameRequest::Int(request.result_scroll_hero)},
              {"result_item", request.result_item},
              {"weapon_type", GameRequest::Int(request.weapon_type)},
              {"random_seed", request.random_seed}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 // The elite result is the only one to pass true here; it is also the only one
                 // whose request names items.
                 const RunResultReply reply = ApplyRunResult(response, true);
                 if (callback) callback(reply);
             });
}

// Works in two phases: every field and both reward lists are read and checked first, then the
// player is changed with no way to turn back. A new check belongs in the first phase, or a refusal
// could leave the gold credited and the rest missing.
EventSweepReply ServerFunctionGameEvents::ApplyEventSweep(const engine::HttpResponse& response,
                                                          EventSweep kind,
                                                          const std::array<int32_t, 8>& scrolls) {
    EventSweepReply result;
    // A reference into the result, so "ERROR" written here is what each early return below hands
    // back until the code is set at the end.
    Callback_Clear_Ticket& record = result.record;
    record.msg = "ERROR";
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply) return result;
    // Any code passes; only "OK" and "LV" credit the sweep.
    if (!GameRequest::IsOneOf(reply->msg, {"OK", "LV"})) {
        // The code goes into both the record and the reply, which callers may read separately; the
        // player and the ticket count stay untouched.
        record.msg = reply->msg;
        result.msg = reply->msg;
        return result;
    }

    // Read and check everything first.
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return result;
    ReplyReader read(reply->object);
    const int32_t gold = read.Int32("reward_gold");
    const int32_t exp = read.Int32("reward_exp");
    const int32_t energy = read.Int32("energy");
    // Only the elite sweep asks for this field; for the other kinds the count is 0 and its absence
    // from the reply does no harm.
    const int32_t heroScrolls = kind == EventSweep::Elite ? read.Int32("reward_scroll_hero") : 0;
    // Starts from the counts the request sent, which stand unless the reply brings its own. With 3
    // sword scrolls requested and no scroll fields in the reply, 3 are credited.
    std::array<int32_t, 8> credited = scrolls;
    // The sword field stands for the whole set: when it is present all eight are read from the
    // reply, and none of the requested counts remain.
    if (kind == EventSweep::Scroll && reply->object.contains("result_scroll_sword")) {
        static constexpr const char* kNames[] = {"result_scroll_sword",   "result_scroll_bow",
                                                 "result_scroll_magic",   "result_scroll_armor",
                                                 "result_scroll_ring",    "result_scroll_bracelet",
                                                 "result_scroll_earring", "result_scroll_necklace"};
        // The names pair with the array by position, so their order has to match the array built
        // in Game_Clear_Ticket_Event_Upgrade, sword first and necklace last.
        for (size_t k = 0; k < credited.size(); ++k) credited[k] = read.Int32(kNames[k]);
        for (const int32_t count : credited) {
            if (count < 0) return result;
        }
    }
    // One check covers every field read so far, from gold to the scroll counts.
    if (!read.ok()) return result;
    std::vector<PlayerInfo::ScrollChange> scrollChanges;
    if (kind == EventSweep::Scroll) {
        // Array positions count from 0 but scroll elements from 1: credited[0] becomes element 1,
        // the sword, and credited[7] element 8, the necklace.
        for (size_t k = 0; k < kScrollKindsOfUpgrade; ++k)
            scrollChanges.push_back({static_cast<int32_t>(k + 1), credited[k]});
    } else if (kind == EventSweep::Elite) {
        scrollChanges.push_back({0, heroScrolls});
    }
    // Asked before anything is credited because ChangeScrolls runs after gold and experience have
    // been added, too late for a refusal. For the gold sweep the list is empty.
    if (player->CheckScrollChanges(scrollChanges) != PlayerInfo::ScrollRefusal::None) return result;
    std::vector<RewardGrant::GrantedItem> items;
    if (kind == EventSweep::Elite) {
        // Items are decoded now and applied later, so a list that does not read ends the sweep
        // while the player is still unchanged.
        std::optional<std::vector<RewardGrant::GrantedItem>> read_items =
            RewardGrant::ReadItems(reply->object, *player, DataManager::instance);
        if (!read_items) return result;
        items = std::move(*read_items);
    }

    // Apply.
    player->UpdateUserGold(gold, true);
    player->UpdateUserExp(exp);
    RewardGrant::RefreshEnergyAfterSweep(energy, kEventSweepEnergyLow, *player);
    // Takes the very list that was checked above; altering it in between would make that check
    // worthless.
    player->ChangeScrolls(scrollChanges);
    if (kind == EventSweep::Scroll) {
        // Written by the scroll sweep alone, so it still holds the last scroll sweep's counts
        // after a gold or elite one.
        lastUpgradeSweepScrolls = credited;
        RefreshHooks::initUserScroll();
    } else if (kind == EventSweep::Elite) {
        RefreshHooks::initUserScroll();
    }
    // One ticket is spent for "OK" and "LV" alike, and only once the reply has passed every check.
    // The slot is redrawn afterwards so that it shows the lowered count.
    player->AddCount(PlayerInfo::Count::ClearTickets, -1);
    RefreshHooks::updateScrollSlotSpecial(kClearTicketSlot);
    // Also fills the record's reward_item_index, so it has to run before the record is copied into
    // lastEventSweep.
    if (kind == EventSweep::Elite) RewardGrant::ApplyItems(items, *player, &record.reward_item_index);
    record.msg = reply->msg;
    // The callback's record keeps its own form (items and code); what the sweep paid is kept apart.
    lastEventSweep = record;
    // The amounts go into the copy, not into `record`: after a sweep paying 500 gold,
    // lastEventSweep.reward_gold and result.reward_gold are 500 while result.record.reward_gold
    // keeps its default.
    lastEventSweep.reward_gold = gold;
    lastEventSweep.reward_exp = exp;
    lastEventSweep.reward_scroll_hero = heroScrolls;
    result.msg = reply->msg;
    result.reward_gold = gold;
    result.reward_exp = exp;
    result.reward_scroll_hero = heroScrolls;
    if (kind == EventSweep::Scroll) result.scrolls = credited;
    return result;
}

// The sweeps take the account index from the signed-in player instead of a parameter, so without a
// record the request goes out with index 0.
void ServerFunctionGameEvents::Game_Clear_Ticket_Event_Gold(int32_t stage_level,
                                                            EventSweepCallback callback) {
    PostGame(
        "/User/Game_Clear_Ticket_Event_Gold",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"stage_level", GameRequest::Int(stage_level)}},
        [this, callback = std::move(callback)](const engine::HttpResponse& response) {
            // The empty braces give eight zero counts, which the gold sweep never credits.
            const EventSweepReply reply = ApplyEventSweep(response, EventSweep::Gold, {});
            if (callback) callback(reply);
        });
}

void ServerFunctionGameEvents::Game_Clear_Ticket_Event_Upgrade(const EventUpgradeSweepRequest& request,
                                                               EventSweepCallback callback) {
    // Copied by value into the handler because `request` is only a reference and may be gone when
    // the reply arrives. These counts are the fallback when the reply names no scrolls.
    const std::array<int32_t, 8> scrolls = {request.result_scroll_sword,   request.result_scroll_bow,
                                            request.result_scroll_magic,   request.result_scroll_armor,
                                            request.result_scroll_ring,    request.result_scroll_bracelet,
                                            request.result_scroll_earring, request.result_scroll_necklace};
    PostGame("/User/Game_Clear_Ticket_Event_Upgrade",
             {{"user_index", GameRequest::Int(OwnUserIndex())},
              {"stage_level", GameRequest::Int(request.stage_level)},
              {"result_scroll_sword", GameRequest::Int(request.result_scroll_sword)},
              {"result_scroll_bow", GameRequest::Int(request.result_scroll_bow)},
              {"result_scroll_magic", GameRequest::Int(request.result_scroll_magic)},
              {"result_scroll_armor", GameRequest::Int(request.result_scroll_armor)},
              {"result_scroll_ring", GameRequest::Int(request.result_scroll_ring)},
              {"result_scroll_bracelet", GameRequest::Int(request.result_scroll_bracelet)},
              {"result_scroll_earring", GameRequest::Int(request.result_scroll_earring)},
              {"result_scroll_necklace", GameRequest::Int(request.result_scroll_necklace)}},
             [this, scrolls, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const EventSweepReply reply = ApplyEventSweep(response, EventSweep::Scroll, scrolls);
                 if (callback) callback(reply);
             });
}

void ServerFunctionGameEvents::Game_Clear_Ticket_Event_Elite(int32_t stage_level,
                                                             EventSweepCallback callback) {
    PostGame(
        "/User/Game_Clear_Ticket_Event_Elite",
        {{"user_index", GameRequest::Int(OwnUserIndex())}, {"stage_level", GameRequest::Int(stage_level)}},
        [this, callback = std::move(callback)](const engine::HttpResponse& response) {
            // The scroll counts are again zeros and unused: what an elite sweep pays, hero scrolls
            // and items, comes from the reply alone.
            const EventSweepReply reply = ApplyEventSweep(response, EventSweep::Elite, {});
            if (callback) callback(reply);
        });
}
