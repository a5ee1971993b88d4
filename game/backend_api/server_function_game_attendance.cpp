// The attendance, newcomer and tax requests. The boards credit their day rewards themselves; only the
// item day of the special board (the item) and the tax claim (gold and scrolls) are credited here.
#include <array>
#include <utility>
#include <vector>

#include "game/account/backend/reply_reader.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/backend_api/server_function_game_attendance.h"
#include "game/foundation/design_data/data_manager.h"

namespace {

// The grade of the item given on a day of the special board.
int32_t AttendItemGrade(int32_t day) {
    // The days are the request's own index values, used unshifted: day 8 gives grade 2, day 10
    // gives grade 3, and day 9, like any unlisted day, gives 0.
    switch (day) {
        case 3:
        case 8:
        case 13:
        case 18:
            return 2;
        case 10:
            return 3;
        default:
            return 0;
    }
}

// The body shared by the requests that name a user and one day or reward. The index always travels
// as byte_index, whatever the caller's parameter is called.
GameRequest::Params DayBody(int32_t user_index, int32_t index) {
    return {{"user_index", GameRequest::Int(user_index)}, {"byte_index", GameRequest::Int(index)}};
}

}  // namespace

// Passes the code on and leaves the record alone; the board that called has to credit the reward
// after "OK".
void ServerFunctionGameAttendance::Attend_Reward(int32_t user_index, int32_t index, CodeCallback callback) {
    PostGame("/User/Attend_Reward", DayBody(user_index, index),
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO"}));
             });
}

// Adds the day's item to the bag. Every failure returns the result as it was constructed, so msg
// is set only for "NO" and for a completed "OK".
EventBoxReply ServerFunctionGameAttendance::ApplyAttendItem(const engine::HttpResponse& response,
                                                            int32_t day) {
    EventBoxReply result;
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "NO"})) return result;
    if (reply->msg == "NO") {
        result.msg = "NO";
        return result;
    }

    ReplyReader read(reply->object);
    // The reply names the bag index, the table index and two options, but no grade; that comes
    // from the day.
    const int32_t key = read.Int32("item_user_index");
    const int32_t itemIdx = read.Int32("item_index");
    const int32_t option1 = read.Int32("item_option_1");
    const int32_t option2 = read.Int32("item_option_2");
    PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    if (!read.ok() || !player || !data) return result;
    InvenItem item;
    item.invenIdx = key;
    item.itemIdx = itemIdx;
    // The day is the index sent with the request, so the grade table above has to agree with what
    // the server hands out for that day.
    item.itemGrade = AttendItemGrade(day);
    // The third option slot starts at 0, as the reply carries only two.
    item.randomOption = {option1, option2, 0};
    item.itemLv = 1;
    item.isNew = true;
    // An item the table lacks, or a bag index already taken, does not fit the bag.
    if (player->AddNewItem(item, data) != PlayerInfo::NewItemRefusal::None) return result;
    // Reached only once the item is in the bag. The index is kept on the service as well as in the
    // reply, so a refused item leaves the previous value standing.
    event_box_item_index = itemIdx;
    RecordScreenHooks::updateNewItemCount(1);
    result.msg = "OK";
    result.event_box_item_index = itemIdx;
    return result;
}

void ServerFunctionGameAttendance::Attend_Reward_Item(int32_t user_index, int32_t index,
                                                      EventBoxCallback callback) {
    // The index is captured along with the callback because the handler needs the day again to
    // work out the item's grade.
    PostGame("/User/Attend_Reward_Item", DayBody(user_index, index),
             [this, index, callback = std::move(callback)](const engine::HttpResponse& response) {
                 const EventBoxReply reply = ApplyAttendItem(response, index);
                 if (callback) callback(reply);
             });
}

// Same body and accepted codes as Attend_Reward, at another endpoint; here too nothing is
// credited.
void ServerFunctionGameAttendance::Attend_Reward_Renewal(int32_t user_index, int32_t index,
                                                         CodeCallback callback) {
    PostGame("/User/Attend_Reward_Renewal", DayBody(user_index, index),
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO"}));
             });
}

void ServerFunctionGameAttendance::Event_New_Clear(int32_t user_index, int32_t index, CodeCallback callback) {
    PostGame("/Event/Event_New_Clear_Renewal", DayBody(user_index, index),
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "NO"}));
             });
}

// Loads the progress of the new year board into a callback record without touching the player.
void ServerFunctionGameAttendance::Event_Attend_New_Year_Load(int32_t user_index,
                                                              ServerCallbackCallback callback) {
    PostGame("/Event/Attend_New_Year_Load", {{"user_index", GameRequest::Int(user_index)}},
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 ServerCallback record;
                 // The record starts as "ERROR" and turns to "OK" last, after both numbers were
                 // read, so the caller never sees "OK" with half-filled values.
                 record.msg = "ERROR";
                 const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
                 if (reply && reply->msg == "OK") {
                     ReplyReader read(reply->object);
                     const int32_t days = read.Int32("reward_type");
                     const int32_t claimed = read.Int32("reward_amount");
                     if (read.ok()) {
                         // The reply reuses general reward keys: reward_type holds the day count,
                         // handed on as idx, and reward_amount holds the claimed count, handed on
                         // as value.
                         record.idx = days;
                         record.value = claimed;
                         record.msg = "OK";
                     }
                 }
                 if (callback) callback(record);
             });
}

// Posts for the service's own user. "GOT" is accepted as a code of its own, where the other boards
// accept "NO".
void ServerFunctionGameAttendance::Event_Attend_New_Year_Reward(int32_t reward_index, CodeCallback callback) {
    PostGame("/Event/Attend_New_Year_Reward", DayBody(OwnUserIndex(), reward_index),
             [callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, GameRequest::RawCode(response, {"OK", "GOT"}));
             });
}

// Credits a tax claim from ten amounts in the reply. "GOT" returns before the amounts are read, so
// it changes nothing.
std::string ServerFunctionGameAttendance::ApplyTaxIncome(const engine::HttpResponse& response) {
    const std::optional<GameRequest::JsonReply> reply = GameRequest::ReadJson(response);
    if (!reply || !GameRequest::IsOneOf(reply->msg, {"OK", "GOT"})) return "ERROR";
    if (reply->msg == "GOT") return "GOT";

    // Gold, then the scrolls of counters 0 to 8 in counter order.
    static constexpr std::array<const char*, 10> kKeys = {
        "reward_gold",           "reward_scroll_hero",    "reward_scroll_sword", "reward_scroll_bow",
        "reward_scroll_magic",   "reward_scroll_armor",   "reward_scroll_ring",  "reward_scroll_bracelet",
        "reward_scroll_earring", "reward_scroll_necklace"};
    ReplyReader read(reply->object);
    std::array<int32_t, 10> values{};
    // Position i of the key list fills position i of values, so reordering the keys would move
    // amounts to the wrong counter.
    for (size_t i = 0; i < kKeys.size(); ++i) values[i] = read.Int32(kKeys[i]);
    PlayerInfo* player = PlayerInfo::instance;
    if (!read.ok() || !player) return "ERROR";
    std::vector<PlayerInfo::ScrollChange> scrolls;
    // Slot 0 of values is gold, so scroll counter s takes slot s + 1: counter 0 gets
    // reward_scroll_hero from slot 1, and counter 8 gets reward_scroll_necklace from slot 9.
    for (int32_t s = 0; s < 9; ++s) scrolls.push_back({s, values[static_cast<size_t>(s) + 1]});
    // Both checks come before the first credit, so a refused claim leaves gold and scrolls
    // untouched. The record's tax counters must have room for all ten values, since ReceiveTax is
    // given the whole array.
    if (player->CheckScrollChanges(scrolls) != PlayerInfo::ScrollRefusal::None ||
        player->Record().userTaxRewardCount.size() < values.size())
        return "ERROR";

    player->UpdateUserGold(values[0], true);
    player->ChangeScrolls(scrolls);
    // Takes the amounts in reply order, gold first, not the shifted scroll list.
    player->ReceiveTax(values);
    return "OK";
}

// The advertisement flag only goes to the server. The handler does not see it and credits whatever
// amounts the reply states.
void ServerFunctionGameAttendance::Tax_Income(int32_t user_index, bool isAds, CodeCallback callback) {
    PostGame("/User/Tax_Income_Renewal",
             {{"user_index", GameRequest::Int(user_index)}, {"isbool", GameRequest::Bool(isAds)}},
             [this, callback = std::move(callback)](const engine::HttpResponse& response) {
                 Answer(callback, ApplyTaxIncome(response));
             });
}
