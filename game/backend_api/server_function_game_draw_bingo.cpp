// The draw event, the bingo event and the daily energy gift. The event screens keep the event state in
// the load records handed back here; only the energy gift writes into the player's record.
#include <utility>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/top_bar_view.h"
#include "game/backend_api/server_function_game_draw_bingo.h"

namespace {
// Keeps the lowest eight bits of a count: going through uint64_t wraps the value modulo 256, so 44
// stays 44, 300 becomes 44 and -1 becomes 255. No value is refused here, so a count above 255
// reaches the record wrapped.
uint8_t Low8(int64_t value) {
    return static_cast<uint8_t>(static_cast<uint64_t>(value));
}

// The four record replies pass any code on: the record carries "msg" as received, its data read only
// for the codes that carry data. A failed status, or data that does not read, gives "ERROR" with the
// record's defaults.
template <typename Record, typename Fill>
Record ReadPassThrough(const engine::HttpResponse& response,
                       std::initializer_list<std::string_view> dataCodes, Fill fill) {
    // Two records are kept apart: this one stays at its defaults with "ERROR" and is what each
    // failure returns, while `filled` is the one the reply is read into.
    Record record;
    record.msg = "ERROR";
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply) return record;
    Record filled;
    // For a code outside the list `fill` is skipped and the reply still counts as read: a draw
    // load answered with "NO" gives msg "NO" over default fields. Callers therefore have to look
    // at msg before trusting the data.
    if (GameRequest::IsOneOf(reply->msg, dataCodes)) {
        ReplyReader read(reply->object);
        fill(read, filled);
        // Checked once after the whole fill, which may already have written some fields before a
        // bad one. Returning the untouched `record` drops that half-read data.
        if (!read.ok()) return record;
    }
    filled.msg = reply->msg;
    return filled;
}
}  // namespace

// The only request here that changes the player's record. The reply's my_energy is handed to the
// record as the balance, not as an amount to add to it.
void ServerFunctionGameDrawBingo::Event_Energy_Get(int32_t user_index, CodeCallback callback) {
    // The callback is moved into the handler because the reply arrives after this method has
    // returned. The handler captures nothing else, so it works from the reply and the globals
    // alone.
    PostGame("/Event/Event_Energy", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 // Every code but "OK" is folded into "ERROR", so this callback sees two results
                 // only; the other requests here can also report codes such as "NO".
                 if (!reply || reply->msg != "OK") return Answer(callback, "ERROR");
                 ReplyReader read(reply->object);
                 const int32_t energy = read.Int32("my_energy");
                 // Looked up when the reply arrives, not when the request is sent, since the
                 // record may have changed or gone in between. A null record gives "ERROR" before
                 // anything is written.
                 PlayerInfo* player = PlayerInfo::instance;
                 if (!read.ok() || !player) return Answer(callback, "ERROR");
                 player->SetEnergyBalance(energy);
                 // The bar is redrawn after the balance is set so that it shows the new value;
                 // with no bar on screen the gift is still credited.
                 if (TopBarView* bar = TopBarView::current) bar->UpdateEnergyUI();
                 // Set before the callback runs, so a screen that redraws from the callback
                 // already finds today's gift marked as taken.
                 player->SetDailyFlag(PlayerInfo::DailyFlag::GotEnergy, true);
                 Answer(callback, "OK");
             });
}

// The callback gets a record on every handled reply, failed ones included; msg is what tells them
// apart.
void ServerFunctionGameDrawBingo::Event_Draw_Load(int32_t user_index, DrawLoadCallback callback) {
    PostGame("/Event/Draw_Load", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const EventDrawLoad_Output record = ReadPassThrough<EventDrawLoad_Output>(
                     response, {"OK"}, [](ReplyReader& read, EventDrawLoad_Output& r) {
                         r.draw_today = Low8(read.Int64("draw_today"));
                         r.draw_total = Low8(read.Int64("draw_total"));
                         r.is_watch_ad = read.Bool("is_watch_ad");
                         r.reward_bit = read.Int32("reward_bit");
                         r.reward_10 = read.Bool("reward_10");
                         r.reward_20 = read.Bool("reward_20");
                         r.reward_30 = read.Bool("reward_30");
                         r.random_seed = read.Int32("random_seed");
                     });
                 if (callback) callback(record);
             });
}

void ServerFunctionGameDrawBingo::Event_Draw_Reward(int32_t user_index, int32_t draw_index,
                                                    DrawRewardCallback callback) {
    // The chosen index travels as "byte_index", the same body name the other indexed requests here
    // use; the path gives it its meaning. It is sent as given, with no range check on this side.
    PostGame("/Event/Draw_Reward",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(draw_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const EventDrawReward_Output record = ReadPassThrough<EventDrawReward_Output>(
                     response, {"OK"}, [](ReplyReader& read, EventDrawReward_Output& r) {
                         // Narrowed like the counts: an index of 256 would arrive as 0, so only 0
                         // to 255 come through unchanged.
                         r.hero_index = Low8(read.Int64("hero_index"));
                     });
                 if (callback) callback(record);
             });
}

void ServerFunctionGameDrawBingo::Event_Draw_Reward_Once(int32_t user_index, int32_t reward_index,
                                                         CodeCallback callback) {
    PostGame("/Event/Draw_Reward_Once",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(reward_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 // Only the code is passed on: no field is read and no player state changes, so
                 // the caller has to update its own event state on "OK".
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO"}));
             });
}

void ServerFunctionGameDrawBingo::Event_Watch_Ad(int32_t user_index, CodeCallback callback) {
    PostGame("/Event/Draw_Watch_Ad", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO"}));
             });
}

void ServerFunctionGameDrawBingo::Event_Bingo_Load(int32_t user_index, BingoLoadCallback callback) {
    PostGame("/Event/Bingo_Load", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const EventBingoLoad_Output record = ReadPassThrough<EventBingoLoad_Output>(
                     response, {"OK"}, [](ReplyReader& read, EventBingoLoad_Output& r) {
                         r.bingo_token = Low8(read.Int64("bingo_token"));
                         r.bingo_total = Low8(read.Int64("bingo_total"));
                         r.bingo_row_cnt = Low8(read.Int64("bingo_row_cnt"));
                         r.mission_1 = read.Bool("mission_1");
                         r.mission_2 = read.Bool("mission_2");
                         r.mission_3 = read.Bool("mission_3");
                         r.mission_ad = read.Bool("mission_ad");
                         // Read and kept at 64 bits, unlike the draw event's 32-bit reward_bit;
                         // narrowing it would lose every bit from 32 up.
                         r.reward_bit = read.Int64("reward_bit");
                         r.reward_1 = read.Bool("reward_1");
                         r.reward_2 = read.Bool("reward_2");
                         r.reward_3 = read.Bool("reward_3");
                         r.random_seed = read.Int32("random_seed");
                     });
                 if (callback) callback(record);
             });
}

void ServerFunctionGameDrawBingo::Event_Bingo_Reward(int32_t user_index, int32_t bingo_index,
                                                     BingoRewardCallback callback) {
    PostGame("/Event/Bingo_Reward",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(bingo_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 // Both "OK" and "NEW" carry the two counts. Without "NEW" in the list, such a
                 // reply would come back with its code but default data.
                 const EventBingoReward_Output record = ReadPassThrough<EventBingoReward_Output>(
                     response, {"OK", "NEW"}, [](ReplyReader& read, EventBingoReward_Output& r) {
                         r.new_bingo_cnt = Low8(read.Int64("new_bingo_cnt"));
                         r.hero_index = Low8(read.Int64("hero_index"));
                     });
                 // The cell is chosen by the backend; an answer without it names none.
                 EventBingoReward_Output named = record;
                 // The helper returns only the record, so the reply is parsed a second time to
                 // reach this field. It is looked for under any code: "NO" with bingo_index 7
                 // gives msg "NO" and cell 7. So msg, not the cell, tells whether the request
                 // succeeded.
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (reply && reply->object.contains("bingo_index")) {
                     // A separate reader keeps a malformed cell from spoiling the rest: the record
                     // keeps its code and counts, and bingo_index keeps its default.
                     ReplyReader read(reply->object);
                     const int32_t cell = read.Int32("bingo_index");
                     if (read.ok()) named.bingo_index = cell;
                 }
                 if (callback) callback(named);
             });
}

void ServerFunctionGameDrawBingo::Event_Bingo_Reward_Once(int32_t user_index, int32_t bingo_reward_index,
                                                          CodeCallback callback) {
    PostGame(
        "/Event/Bingo_Reward_Once",
        {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(bingo_reward_index)}},
        [callback = std::move(callback)](const engine::HttpResponse& response) {
            Answer(callback, GameRequest::RawCode(response, {"OK", "NO"}));
        });
}

void ServerFunctionGameDrawBingo::Event_Bingo_Mission_Clear(int32_t user_index, int32_t mission_index,
                                                            CodeCallback callback) {
    PostGame("/Event/Bingo_Mission_Clear",
             {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(mission_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 // "NEED" is accepted here besides "OK" and "NO", so callers of this request have
                 // a third answer to handle.
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO", "NEED"}));
             });
}

void ServerFunctionGameDrawBingo::Event_Bingo_Watch_Ad(int32_t user_index, CodeCallback callback) {
    PostGame("/Event/Bingo_Watch_Ad", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO"}));
             });
}
