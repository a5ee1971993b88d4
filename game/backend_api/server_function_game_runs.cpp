// The chapter run requests: the start and its pre-start check, the results, the paid revive, the skill
// reset, the chapter-clear and nametag rewards and the clear-ticket sweep.
#include <utility>
#include <vector>

#include "engine/platform/platform.h"
#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/account/record/top_bar_view.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/reward_grant.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Handed to RefreshEnergyAfterSweep along with the energy from the reply; nothing in this code
// compares the energy with it directly.
constexpr int32_t kChapterSweepEnergyLow = 15;
// The slot redrawn after a sweep has taken one clear ticket off the player's count.
constexpr int32_t kClearTicketSlot = 15;
}  // namespace

// Turns a start reply into the code for the callback. The caller's list says which codes may pass,
// and anything outside it, like an unreadable reply, becomes "ERROR". With the list from
// Game_Start, "NEED" comes back as it is, with no energy read and the player record untouched;
// only "OK" goes on to store the new energy.
std::string ServerFunctionGameRuns::ApplyRunStart(const engine::HttpResponse& response,
                                                  std::initializer_list<std::string_view> codes) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, codes)) return "ERROR";
    if (reply->msg != "OK") return reply->msg;
    ReplyReader read(reply->object);
    const int32_t energy = read.Int32("energy");
    PlayerInfo* player = PlayerInfo::instance;
    // Checked before the write, so an unreadable energy leaves the old balance in place. An
    // "ERROR" from here therefore does not mean that the server refused the start: its own code
    // was "OK".
    if (!read.ok() || !player) return "ERROR";
    // The reply carries the balance after the start, not the cost, so it replaces the stored value
    // and nothing is subtracted.
    player->SetEnergyBalance(energy);
    // The flag and the bar decide only about the redraw. The balance is already stored, so a start
    // with no top bar on screen still succeeds.
    if (GameServerFlag(kLobbyStartFlag)) {
        if (TopBarView* bar = TopBarView::current) bar->UpdateEnergyUI();
    }
    return "OK";
}

// The game_type travels under the name "byte_index". The reply handler captures this to reach
// ApplyRunStart, so the service object must still exist when the reply is handled.
void ServerFunctionGameRuns::Game_Start(int32_t user_index, int32_t game_type, CodeCallback callback) {
    PostGame("/User/Game_Start",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(game_type)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyRunStart(response, {"OK", "NEED"}));
             });
}

// Asks before a start and is looser than Game_Start about codes: one it does not know reaches the
// callback unchanged, so the caller must handle unexpected values. An "OK" also stores the energy
// here, but the top bar is not redrawn.
void ServerFunctionGameRuns::Game_Start_Check(int32_t user_index, int32_t game_type, CodeCallback callback) {
    PostGame("/User/Game_Start_Check",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(game_type)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply) return Answer(callback, "ERROR");
                 // Any code passes; only "OK" carries the new energy.
                 if (reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     const int32_t energy = read.Int32("energy");
                     PlayerInfo* player = PlayerInfo::instance;
                     // Answering and returning in one statement keeps the callback to a single
                     // answer, since the handler's last line would otherwise answer again.
                     if (!read.ok() || !player) return Answer(callback, "ERROR");
                     player->SetEnergyBalance(energy);
                 }
                 Answer(callback, reply->msg);
             });
}

// Reports the tutorial outcome twice, as a code for the callback and as a note for the crash
// reports. The note keeps apart what the code merges: a failed request gives "END ERROR" and a
// reply with no known code gives "END NO", while the callback gets "ERROR" for both. A matched
// "BAN" gives "END BAN" and "BAN".
void ServerFunctionGameRuns::Tutorial_Result(int32_t user_index, int32_t tuto_type, CodeCallback callback) {
    PostGame(
        "/User/Tutorial_Result",
        {{"user_index", GameRequest::Int(user_index)}, {"tuto_type", GameRequest::Int(tuto_type)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            std::string note = "END ERROR";
            std::string code = "ERROR";
            if (GameRequest::IsSuccess(response)) {
                const std::optional<std::string> matched = GameRequest::MatchRaw(response, {"OK", "BAN"});
                note = matched ? "END " + *matched : std::string("END NO");
                code = matched.value_or("ERROR");
            }
            // Set before the callback is answered, so the note is already handed over if the
            // callback's own code crashes.
            engine::Platform::CrashReports().SetCustomKey("Tutorial", note);
            Answer(callback, code);
        });
}

// Translates a run result without changing the player record; crediting the run is left to whoever
// receives the reply. Each refusal returns the result as it was constructed, so its msg is then
// the default that RunResultReply gives it.
RunResultReply ServerFunctionGameRuns::ApplyRunResult(const engine::HttpResponse& response,
                                                      bool storesFirstItem) {
    RunResultReply result;
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "LV", "CLEAR", "BAN"})) return result;
    const bool ok = reply->msg == "OK";
    const bool levelUp = reply->msg == "LV";
    // "CLEAR" and "BAN" end here with just their code; no item or energy is looked for in such a
    // reply.
    if (!ok && !levelUp) {
        result.msg = reply->msg;
        return result;
    }

    ReplyReader read(reply->object);
    // A field is read only when this reply should have it, so one that is not expected cannot fail
    // the check below. A plain "OK" passes without any energy, while "LV" needs it.
    const int32_t firstItem = storesFirstItem ? read.Int32("item_index_first") : 0;
    const int32_t energy = levelUp ? read.Int32("energy") : 0;
    // The level-up's energy is the record's to credit with the rest of the run; a reply that cannot be
    // credited for want of a record is not taken.
    if (!read.ok() || (levelUp && !PlayerInfo::instance)) return result;
    // The result is filled only after the check, so a refused reply never hands back a half-filled
    // one.
    if (storesFirstItem) result.item_index_first = firstItem;
    if (levelUp) result.energy = energy;
    result.msg = reply->msg;
    return result;
}

// Sends the whole run in one request. The result_item and random_seed values go out exactly as
// given, so the caller must have them in their final text form. Here game_type is a bool, unlike
// the integer that Game_Start sends.
void ServerFunctionGameRuns::Game_Result_Renewal(const RunResultRequest& request,
                                                 RunResultCallback callback) {
    PostGame("/User/Game_Result_Renewal",
             {{"user_index", GameRequest::Int(request.user_index)},
              {"game_type", GameRequest::Bool(request.game_type)},
              {"chapter", GameRequest::Int(request.chapter)},
              {"stage", GameRequest::Int(request.stage)},
              {"clear_stage", GameRequest::Int(request.clear_stage)},
              {"monster_kill", GameRequest::Int(request.monster_kill)},
              {"result_gold", GameRequest::Int(request.result_gold)},
              {"result_exp", GameRequest::Int(request.result_exp)},
              {"result_scroll_hero", GameRequest::Int(request.result_scroll_hero)},
              {"result_scroll_1", GameRequest::Int(request.result_scroll_1)},
              {"result_scroll_2", GameRequest::Int(request.result_scroll_2)},
              {"result_item", request.result_item},
              {"weapon_type", GameRequest::Int(request.weapon_type)},
              {"random_seed", request.random_seed}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 // Passing true makes item_index_first a required field for both "OK" and "LV".
                 const RunResultReply reply = ApplyRunResult(response, true);
                 if (callback) callback(reply);
             });
}

// The tutorial's result answers with a bare code instead of a record. "LV" is not among the
// accepted codes, so no level-up or energy reaches the caller this way.
void ServerFunctionGameRuns::Game_Result_Renewal_Tutorial(int32_t user_index, int32_t clear_stage,
                                                          int32_t monster_kill, int32_t result_gold,
                                                          int32_t weapon_type, CodeCallback callback) {
    PostGame("/User/Game_Result_Renewal_Tutorial",
             {{"user_index", GameRequest::Int(user_index)},
              {"clear_stage", GameRequest::Int(clear_stage)},
              {"monster_kill", GameRequest::Int(monster_kill)},
              {"result_gold", GameRequest::Int(result_gold)},
              {"weapon_type", GameRequest::Int(weapon_type)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "BAN"}));
             });
}

// Passes on only the server's code. No balance is changed here, so after "OK" the caller still has
// to bring the player record up to date.
void ServerFunctionGameRuns::Buy_Resurrection_2(int32_t user_index, const std::string& random_seed,
                                                CodeCallback callback) {
    PostGame("/User/Buy_Resurrection_2",
             {{"user_index", GameRequest::Int(user_index)}, {"random_seed", random_seed}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NEED", "OVER"}));
             });
}

// Always acts for the player's own index, which is why there is no user parameter. The skills held
// locally are not touched.
void ServerFunctionGameRuns::Use_Skill_Reset(CodeCallback callback) {
    PostGame("/User/Use_Skill_Reset", {{"user_index", GameRequest::Int(OwnUserIndex())}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO"}));
             });
}

void ServerFunctionGameRuns::Reward_Game_Clear(int32_t user_index, int32_t game_type, int32_t reward_index,
                                               ServerCallbackCallback callback) {
    PostGame("/User/Reward_Game_Clear",
             {{"user_index", GameRequest::Int(user_index)},
              {"game_type", GameRequest::Int(game_type)},
              {"reward_index", GameRequest::Int(reward_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 ServerCallback record;
                 // The record starts as "ERROR" and is changed only by a branch that fully
                 // succeeds, so an unreadable reply, an unknown code and a bad field all end the
                 // same way.
                 record.msg = "ERROR";
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (reply && reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     const int32_t idx = read.Int32("byte_parameter");
                     // An "OK" whose byte_parameter cannot be read stays "ERROR", and idx keeps
                     // its default.
                     if (read.ok()) {
                         record.idx = idx;
                         record.msg = "OK";
                     }
                 } else if (reply && GameRequest::IsOneOf(reply->msg, {"NO", "GOT"})) {
                     record.msg = reply->msg;
                 }
                 if (callback) callback(record);
             });
}

// Names the reward by mode, chapter and stage where Reward_Game_Clear uses a reward index, and
// returns a code alone, so the caller must already know what the reward is.
void ServerFunctionGameRuns::Reward_Game_Clear_Renewal(bool game_type, int32_t chapter, int32_t stage,
                                                       CodeCallback callback) {
    PostGame("/User/Reward_Game_Clear_Renewal",
             {{"user_index", GameRequest::Int(OwnUserIndex())},
              {"game_type", GameRequest::Bool(game_type)},
              {"chapter", GameRequest::Int(chapter)},
              {"stage", GameRequest::Int(stage)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO", "GOT"}));
             });
}

void ServerFunctionGameRuns::Reward_Game_Clear_Nametag(int32_t chapter_index, CodeCallback callback) {
    PostGame("/User/Reward_Game_Clear_Nametag",
             {{"user_index", GameRequest::Int(OwnUserIndex())},
              {"byte_index", GameRequest::Int(stat_math::Add(chapter_index, 1))}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK"}));
             });
}

// Works in two phases: everything that can refuse the reply comes first, and the player record
// changes only after the last check. A new check belongs in the first phase, or a refused sweep
// could leave part of its rewards behind. Refusals return record, while filled is returned only on
// success.
Callback_Clear_Ticket ServerFunctionGameRuns::ApplyChapterSweep(const engine::HttpResponse& response,
                                                                int32_t chapter, int32_t stage) {
    Callback_Clear_Ticket record;
    record.msg = "ERROR";
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply) return record;
    // Handled before the player and the design data are looked up, so the server's own refusals
    // get through even when neither is loaded.
    if (GameRequest::IsOneOf(reply->msg, {"NO", "CHAP", "NEED"})) {
        record.msg = reply->msg;
        return record;
    }
    if (!GameRequest::IsOneOf(reply->msg, {"OK", "LV"})) return record;

    // Read and check everything first.
    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!player || !data) return record;
    ReplyReader read(reply->object);
    Callback_Clear_Ticket filled;
    filled.reward_gold = read.Int32("reward_gold");
    filled.reward_exp = read.Int32("reward_exp");
    filled.reward_scroll_hero = read.Int32("scroll_amount_hero");
    filled.reward_scroll_1 = read.Int32("scroll_amount_1");
    filled.reward_scroll_2 = read.Int32("scroll_amount_2");
    const int32_t energy = read.Int32("energy");
    // One check covers all six reads above it.
    if (!read.ok()) return record;

    // The stage's position over all chapters, counted from 0, from the chapter and stage as sent.
    const int64_t stageKey = static_cast<int64_t>(chapter) * 5 + stage - 6;
    // Makes the narrowing cast below lossless. Chapter 1 stage 0, for example, gives -1 and is
    // refused.
    if (stageKey < 0 || stageKey > INT32_MAX) return record;
    const auto stageInfo = data->stageInfo.find(static_cast<int32_t>(stageKey));
    if (stageInfo == data->stageInfo.end()) return record;
    // The reply gives only the scroll amounts; which kinds they are comes from the stage's design
    // data.
    filled.reward_scroll_1_type = stageInfo->second.scroll_type_1;
    filled.reward_scroll_2_type = stageInfo->second.scroll_type_2;
    // When both kinds are the same, both amounts land on it.
    const std::vector<PlayerInfo::ScrollChange> scrolls = {
        {0, filled.reward_scroll_hero},
        {filled.reward_scroll_1_type, filled.reward_scroll_1},
        {filled.reward_scroll_2_type, filled.reward_scroll_2}};
    if (player->CheckScrollChanges(scrolls) != PlayerInfo::ScrollRefusal::None) return record;
    // The last step that can refuse. The items are only read here and are granted at the very end,
    // once the other rewards are in.
    const std::optional<std::vector<RewardGrant::GrantedItem>> items =
        RewardGrant::ReadItems(reply->object, *player, data);
    if (!items) return record;

    // Apply.
    RewardGrant::RefreshEnergyAfterSweep(energy, kChapterSweepEnergyLow, *player);
    player->UpdateUserGold(filled.reward_gold, true);
    player->UpdateUserExp(filled.reward_exp);
    player->ChangeScrolls(scrolls);
    // Runs after the change so that the refresh finds the new scroll amounts.
    RefreshHooks::initUserScroll();
    // The reply's ticket count is not read, so the spent ticket is taken off locally, one for each
    // sweep that passed the checks.
    player->AddCount(PlayerInfo::Count::ClearTickets, -1);
    RefreshHooks::updateScrollSlotSpecial(kClearTicketSlot);
    // Also fills reward_item_index through the pointer, so it has to run before filled is
    // returned.
    RewardGrant::ApplyItems(*items, *player, &filled.reward_item_index);
    // "OK" and "LV" are credited in the same way; only this code tells the caller that a level was
    // gained.
    filled.msg = reply->msg;
    return filled;
}

// The chapter and stage are captured by value, so the reply is credited against the stage that was
// asked for, whatever the player has selected since. The game_type is sent as "mode".
void ServerFunctionGameRuns::Game_Clear_Ticket_Renewal(bool game_type, int32_t chapter, int32_t stage,
                                                       ClearTicketCallback callback) {
    PostGame("/User/Game_Clear_Ticket_Renewal",
             {{"user_index", GameRequest::Int(OwnUserIndex())},
              {"mode", GameRequest::Bool(game_type)},
              {"chapter", GameRequest::Int(chapter)},
              {"stage", GameRequest::Int(stage)}},
             [this, chapter, stage, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const Callback_Clear_Ticket record = ApplyChapterSweep(response, chapter, stage);
                 if (callback) callback(record);
             });
}
