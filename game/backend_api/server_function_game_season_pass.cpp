// The season pass requests: the season's reward table, the player's pass state, a reward claim, the
// daily ruby of the special and premium rows, and a level bought for ruby.
#include <map>
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_season_pass.h"
#include "game/foundation/design_data/data_manager.h"

namespace {
// Subtracted from a row's pass_type to get the item grade: type 13 gives grade 3.
// SeasonPass_Reward turns down a result outside the two bounds below, so a row of type 10 or 15
// never becomes an item.
constexpr int32_t kItemPassTypeBase = 10;  // pass types 11 to 14 are items of grade 1 to 4
constexpr int32_t kLowestItemGrade = 1;
constexpr int32_t kHighestItemGrade = 4;
}  // namespace

// Fetches one season's reward table into DataManager's seasonPassInfo. The rows gather in a local
// vector and are stored only after the whole reply has been read, so a reply that does not read
// answers ERROR and leaves the table as it was.
void ServerFunctionGameSeasonPass::Load_SeasonPass_Info(int32_t season, CodeCallback callback) {
    PostGame("/Event/SeasonPass_Load_Info_New", {{"season", GameRequest::Int(season)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"}))
                     return Answer(callback, "ERROR");
                 // No table for the season: the login goes on with the table as the caller left it.
                 if (reply->msg == "NO") return Answer(callback, "OK");
                 ReplyReader read(reply->object);
                 const engine::Json& types = read.Array("pass_type");
                 const engine::Json& amounts = read.Array("pass_amount");
                 std::vector<SeasonPassInfo> rows;
                 // pass_type and pass_amount are parallel arrays, and entry k of both makes one
                 // row. The row count comes from pass_type alone. A failed read ends the loop, and
                 // the ok() check after it turns that into ERROR.
                 for (size_t k = 0; read.ok() && k < types.size(); ++k) {
                     SeasonPassInfo row;
                     // Rows are numbered from 1 but keyed from 0: the entry at k = 4 gets
                     // pass_index 5 and is stored under key 4. SeasonPass_Reward depends on this
                     // offset when it looks a row up.
                     row.pass_index = static_cast<int32_t>(k) + 1;
                     row.pass_type = read.Int32At(types, k, "pass_type");
                     row.pass_amount = read.Int32At(amounts, k, "pass_amount");
                     rows.push_back(row);
                 }
                 DataManager* data = DataManager::instance;
                 if (!read.ok() || !data) return Answer(callback, "ERROR");
                 for (size_t k = 0; k < rows.size(); ++k)
                     data->seasonPassInfo[static_cast<int32_t>(k)] = rows[k];
                 Answer(callback, "OK");
             });
}

// Loads the player's own pass state. NOT is handed on as a code of its own with the record
// untouched, while OK is answered only after every field has been read and set in a single call.
void ServerFunctionGameSeasonPass::SeasonPass_Load(int32_t user_index, CodeCallback callback) {
    PostGame("/Event/SeasonPass_Load_My_New", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NOT"}))
                     return Answer(callback, "ERROR");
                 if (reply->msg == "NOT") return Answer(callback, "NOT");
                 ReplyReader read(reply->object);
                 const int32_t level = read.Int32("pass_level");
                 const int32_t exp = read.Int32("pass_exp");
                 // The state of each reward row arrives packed in one 64-bit number, which BitList
                 // unpacks for the record. The order normal, special, premium is the same as
                 // pass_grade 0, 1, 2 in a claim.
                 const int64_t normal = read.Int64("pass_normal");
                 const int64_t special = read.Int64("pass_special");
                 const int64_t premium = read.Int64("pass_premium");
                 const bool dailySpecial = read.Bool("pass_daily_special");
                 const bool dailyPremium = read.Bool("pass_daily_premium");
                 const bool dailyAdventure = read.Bool("pass_daily_adventure");
                 const bool dailyTop = read.Bool("pass_daily_top");
                 const bool dailyRaid = read.Bool("pass_daily_raid");
                 PlayerInfo* player = PlayerInfo::instance;
                 if (!read.ok() || !player) return Answer(callback, "ERROR");
                 // Nothing is written before this call, so a reply that reads only in part cannot
                 // leave a new level beside old rewards. The five daily flags go in by position;
                 // swapping two of them would still compile.
                 player->SetSeasonPass(level, exp, GameRequest::BitList(normal),
                                       GameRequest::BitList(special), GameRequest::BitList(premium),
                                       {dailySpecial, dailyPremium, dailyAdventure, dailyTop, dailyRaid});
                 Answer(callback, "OK");
             });
}

// Claims one reward and reports it in a Callback_SeasonPass: msg is the code, and detail_index is
// the token's index after TOKEN or the new item's inventory key after OK2. Only OK2 changes the
// player's record here; OK, NO and GOT pass through without a detail.
void ServerFunctionGameSeasonPass::SeasonPass_Reward(int32_t user_index, int32_t pass_index,
                                                     int32_t pass_grade, bool pass_isitem,
                                                     SeasonPassCallback callback) {
    PostGame("/Event/SeasonPass_Reward_New",
             {{"user_index", GameRequest::Int(user_index)},
              {"pass_index", GameRequest::Int(pass_index)},
              {"pass_grade", GameRequest::Int(pass_grade)},
              {"pass_isitem", GameRequest::Bool(pass_isitem)}},
             [pass_index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Callback_SeasonPass record;
                 // ERROR stands until the backend's code replaces it at the very end, so each
                 // early return below reports a failure without having to set anything.
                 record.msg = "ERROR";
                 const auto answer = [&callback](const Callback_SeasonPass& r) {
                     if (callback) callback(r);
                 };
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "OK2", "TOKEN", "NO", "GOT"})) {
                     return answer(record);
                 }
                 ReplyReader read(reply->object);
                 if (reply->msg == "TOKEN") {
                     const int32_t token = read.Int32("reward_item_index");
                     if (!read.ok()) return answer(record);
                     record.detail_index = token;
                 } else if (reply->msg == "OK2") {
                     const int32_t key = read.Int32("reward_item_user_index");
                     const int32_t itemIdx = read.Int32("reward_item_index");
                     const int32_t option1 = read.Int32("reward_item_option_1");
                     const int32_t option2 = read.Int32("reward_item_option_2");
                     PlayerInfo* player = PlayerInfo::instance;
                     const DataManager* data = DataManager::instance;
                     if (!read.ok() || !player || !data) return answer(record);
                     // The claimed row gives the grade; an item the table, the item list or the bag cannot
                     // take is not added.
                     const auto row = data->seasonPassInfo.find(
                         static_cast<int32_t>(static_cast<int64_t>(pass_index) - 1));
                     // The key above is pass_index - 1, so a claim for 5 looks up key 4. The
                     // subtraction runs in 64 bits so that even the lowest int32_t value does not
                     // overflow before the cast.
                     if (row == data->seasonPassInfo.end()) return answer(record);
                     // A row of pass_type 12 gives grade 2. The grade comes from the local table,
                     // not from the reply, so the season's table has to be loaded before an item
                     // claim can succeed.
                     const int64_t grade = static_cast<int64_t>(row->second.pass_type) - kItemPassTypeBase;
                     if (grade < kLowestItemGrade || grade > kHighestItemGrade) return answer(record);
                     InvenItem item;
                     item.invenIdx = key;
                     item.itemIdx = itemIdx;
                     item.itemGrade = static_cast<int32_t>(grade);
                     item.randomOption = {0, 0, 0};
                     item.itemLv = 1;
                     // The range check has left a grade of 1 to 4, so the first option is filled
                     // for every item and the second from grade 2 up. The third stays 0.
                     if (item.itemGrade > 0) item.randomOption[0] = option1;
                     if (item.itemGrade > 1) item.randomOption[1] = option2;
                     item.isNew = true;
                     // An ERROR from here means that the item did not enter the local record; the
                     // backend had already answered OK2 by then.
                     if (player->AddNewItem(item, data) != PlayerInfo::NewItemRefusal::None) {
                         return answer(record);
                     }
                     // The new-item count and the bag page are updated only once the item is in
                     // the record, so a refused item does not raise the count.
                     RecordScreenHooks::updateNewItemCount(1);
                     RefreshHooks::initInvenPage(true);
                     record.detail_index = key;
                 }
                 record.msg = reply->msg;
                 answer(record);
             });
}

// Asks for the daily ruby of the special row, the premium row or both, as the two flags say. No
// ruby is added to the record here; the caller gets just the code and has to act on it.
void ServerFunctionGameSeasonPass::SeasonPass_Daily_Ruby(int32_t user_index, bool is_special, bool is_premium,
                                                         CodeCallback callback) {
    PostGame("/Event/SeasonPass_Daily_Ruby",
             {{"user_index", GameRequest::Int(user_index)},
              {"is_special", GameRequest::Bool(is_special)},
              {"is_premium", GameRequest::Bool(is_premium)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO", "NO1", "NO2", "GOT1", "GOT2"}));
             });
}

// The backend answers a level purchase with its bare code, or with an object whose "msg" holds the code
// and whose "price" is the ruby it took; the screen takes off what the backend names when it does.
Callback_SeasonPass ServerFunctionGameSeasonPass::ApplyLevelUp(const engine::HttpResponse& response) {
    Callback_SeasonPass answer;
    answer.msg = "ERROR";
    // The bare code is tried first because it is complete in itself: the answer then carries no
    // price, and passLevelPrice stays empty. Only a reply that is not one of these codes is read
    // as JSON.
    if (const auto raw = GameRequest::MatchRaw(response, {"OK", "NO", "RUBY"})) {
        answer.msg = *raw;
        return answer;
    }
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO", "RUBY"})) return answer;
    if (reply->msg == "OK") {
        ReplyReader read(reply->object);
        const int32_t price = read.Int32("price");
        // An OK object without a readable price, or with a negative one, is answered as ERROR, and
        // neither the cache nor the answer receives a price. A price of 0 is accepted.
        if (!read.ok() || price < 0) return answer;
        passLevelPrice = price;
        answer.passLevelPrice = price;
    }
    answer.msg = reply->msg;
    return answer;
}

void ServerFunctionGameSeasonPass::SeasonPass_Level_Up(int32_t user_index, SeasonPassLevelCallback callback) {
    // Cleared before the request goes out, so that a price from an earlier purchase cannot be
    // taken for this one when the backend replies with a bare code or the request fails.
    passLevelPrice.reset();
    PostGame("/Event/SeasonPass_Level_Up_New", {{"user_index", GameRequest::Int(user_index)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const Callback_SeasonPass reply = ApplyLevelUp(response);
                 if (callback) callback(reply);
             });
}
